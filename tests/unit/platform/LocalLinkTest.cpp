/*
 * Tests the local link: the frame format read by LinkFrameReader, its encode and decode functions,
 * and LocalLink services and LinkConversation clients that talk through socket files in the
 * runtime directory. A LocalLink registers a named service with handlers that accept topics and
 * answer pokes. A LinkConversation connects to a service under a topic and sends pokes; each poke
 * waits, pumping the loop, until an answer, a timeout or a disconnect. In most tests the service
 * and the client share one PollLoop, so a poke's wait must run the loop for the service to answer
 * at all. RawService and RawCaller exchange hand-made frames, reaching answers and faults that the
 * real classes never produce.
 */
#include "platform/LinkEndpoint.h"
#include "platform/LinkFrameReader.h"
#include "platform/LocalLink.h"
#include "platform/ManualLoop.h"
#include "platform/Paths.h"
#include "platform/PollLoop.h"

#include "support/TestEnvironment.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace tavlo {
namespace {

using namespace std::string_literals;
using Log = std::vector<std::string>;

// Bound on waits for real events; none of them comes near it when things work.
constexpr Millis kLimitMs = 10000;
// The topic the recording handlers accept; it also serves as the poke item.
const std::string kTopic = "POKE TOPIC";

// Four bytes, most significant first, the layout the tests use for lengths and numbers in frames.
std::string bigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Builds a frame by hand: the 32-bit length, the kind byte, then a body that need not match that
// length, giving headers the encoders would never write.
std::string rawFrame(std::uint32_t length, std::uint8_t kind, const std::string& body = "")
{
    return bigEndian32(length) + static_cast<char>(kind) + body;
}

// --- framing ---

TEST(LinkFrameReaderTest, ReassemblesFramesSplitAnywhereAndBackToBack)
{
    // Three frames back to back; the poke data holds a NUL, so its body must be taken by length,
    // not as a C string.
    const std::string stream = encodeConnect(kTopic) + encodePoke({7, 1, "POKE TOPIC", "a\0b"s})
                               + encodePokeReply({7, LinkAnswer::NotProcessed});
    // Each cut from 0 to the full size splits the stream into two appends, so every frame boundary
    // and every point inside a header or body is tried.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        LinkFrameReader reader;
        std::vector<LinkFrame> frames;
        LinkFrame frame;
        for (const std::string& part : {stream.substr(0, cut), stream.substr(cut)}) {
            reader.append(part);
            LinkFrameReader::Status status;
            // Drains every complete frame after each append; at any split the reader must then ask
            // for more, never report Malformed.
            while ((status = reader.next(frame)) == LinkFrameReader::Status::Frame)
                frames.push_back(frame);
            ASSERT_EQ(status, LinkFrameReader::Status::NeedMore) << "cut at " << cut;
        }
        ASSERT_EQ(frames.size(), 3u) << "cut at " << cut;
        std::string_view topic;
        LinkPokeMessage poke;
        LinkPokeReply reply;
        ASSERT_TRUE(decodeConnect(frames[0].body, topic));
        EXPECT_EQ(topic, kTopic);
        ASSERT_TRUE(decodePoke(frames[1].body, poke));
        EXPECT_EQ(poke.transaction, 7u);
        EXPECT_EQ(poke.item, "POKE TOPIC");
        EXPECT_EQ(poke.data, "a\0b"s);
        ASSERT_TRUE(decodePokeReply(frames[2].body, reply));
        EXPECT_EQ(reply.answer, LinkAnswer::NotProcessed);
        // Every byte is consumed; nothing remains after the last frame.
        EXPECT_EQ(reader.buffered(), 0u);
    }
}

TEST(LinkFrameReaderTest, RefusesABadHeaderBeforeItsBodyArrives)
{
    const struct {
        const char* what;
        std::string header;
    } cases[] = {
        {"length far beyond the data", rawFrame(0xffffffffu, 3)},
        {"length one past the bound", rawFrame(kMaxLinkBodyBytes + 1, 3)},
        {"unknown kind", rawFrame(1, 9)},
        {"kind zero", rawFrame(0, 0)},
    };
    for (const auto& c : cases) {
        LinkFrameReader reader;
        LinkFrame frame;
        // One byte short of a full header, nothing can be judged yet.
        reader.append(c.header.substr(0, kLinkHeaderBytes - 1));
        EXPECT_EQ(reader.next(frame), LinkFrameReader::Status::NeedMore) << c.what;
        reader.append(c.header.substr(kLinkHeaderBytes - 1));
        // Once the header is complete, the reader refuses it at once, without waiting for the body
        // its length announces.
        EXPECT_EQ(reader.next(frame), LinkFrameReader::Status::Malformed) << c.what;
    }
}

TEST(LinkFrameTest, DecodersRefuseBodiesTheirFieldsDoNotFillExactly)
{
    // Transaction 1 and format 1; a two-byte item length and the item follow, and any bytes after
    // the item are the data.
    const std::string pokeHead = bigEndian32(1) + bigEndian32(1);
    LinkPokeMessage poke;
    EXPECT_FALSE(decodePoke(pokeHead + "\0"s, poke)) << "short of the item length";
    EXPECT_FALSE(decodePoke(pokeHead + "\0\5abcd"s, poke)) << "item longer than the body";
    // An item of 256 bytes is refused even though the body holds all of them.
    EXPECT_FALSE(decodePoke(pokeHead + "\1\0"s + std::string(256, 'x'), poke)) << "item over the bound";
    const std::string itemOnly = pokeHead + "\0\4item"s;
    ASSERT_TRUE(decodePoke(itemOnly, poke));
    EXPECT_EQ(poke.item, "item");
    // A poke may carry an item and no data at all.
    EXPECT_TRUE(poke.data.empty());

    bool accepted = false;
    // A connect reply is exactly one byte, 0 or 1; no byte, another value or a second byte is
    // refused.
    EXPECT_FALSE(decodeConnectReply("", accepted));
    EXPECT_FALSE(decodeConnectReply("\2", accepted));
    EXPECT_FALSE(decodeConnectReply("\1\1", accepted));
    LinkPokeReply reply;
    // A poke reply needs the four-byte transaction plus a valid answer byte.
    EXPECT_FALSE(decodePokeReply(bigEndian32(1), reply));
    EXPECT_FALSE(decodePokeReply(bigEndian32(1) + "\3", reply));
    std::string_view topic;
    EXPECT_FALSE(decodeConnect("", topic));
    EXPECT_FALSE(decodeConnect(std::string(kMaxLinkNameBytes + 1, 't'), topic));
    // The encoders report a topic or item they cannot send by returning an empty string.
    EXPECT_TRUE(encodeConnect("").empty());
    EXPECT_TRUE(encodePoke({1, 1, std::string(kMaxLinkNameBytes + 1, 'i'), ""}).empty());
}

// --- a hand-driven peer, for answers our own side never gives ---

// Serves a name on the link socket and answers each received frame with whatever bytes the
// test's reply function returns.
class RawService {
public:
    using Reply = std::function<std::string(const LinkFrame&)>;

    // Listens on the service's socket file and accepts callers on the same loop the test pumps.
    RawService(EventLoop& loop, const std::string& name, Reply reply) : loop_(loop), reply_(std::move(reply))
    {
        EXPECT_TRUE(ensureLinkDirectory());
        listenFd_ = listenOnService(name);
        EXPECT_GE(listenFd_, 0);
        loop_.watch(listenFd_, IoRead, [this](int, unsigned) {
            // Non-blocking, so a read with nothing waiting returns EAGAIN instead of stalling the
            // loop.
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
                return;
            // One conversation at a time: a new caller replaces the last.
            closeConversation();
            connFd_ = fd;
            // A fresh reader, so no partial frame from the previous caller mixes into this one.
            reader_ = {};
            loop_.watch(fd, IoRead, [this](int, unsigned) { onReadable(); });
        });
    }
    ~RawService()
    {
        closeConversation();
        loop_.unwatch(listenFd_);
        ::close(listenFd_);
    }

    void send(const std::string& bytes)
    {
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising
        // SIGPIPE.
        ASSERT_EQ(::send(connFd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    const std::vector<LinkFrame>& frames() const { return frames_; }

private:
    void closeConversation()
    {
        if (connFd_ < 0)
            return;
        loop_.unwatch(connFd_);
        ::close(connFd_);
        connFd_ = -1;
    }

    void onReadable()
    {
        char buffer[65536];
        const ssize_t got = ::recv(connFd_, buffer, sizeof buffer, 0);
        // No data yet, or an interrupted call: wait for the next readiness report.
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // End of stream or a hard error ends the conversation from this side.
        if (got <= 0) {
            closeConversation();
            return;
        }
        reader_.append(std::string_view(buffer, static_cast<std::size_t>(got)));
        LinkFrame frame;
        // Each complete frame is recorded before its reply is computed, so frames() also holds the
        // frames left unanswered.
        while (reader_.next(frame) == LinkFrameReader::Status::Frame) {
            frames_.push_back(frame);
            const std::string out = reply_(frame);
            // An empty reply means staying silent, which the timeout tests rely on.
            if (!out.empty())
                send(out);
        }
    }

    EventLoop& loop_;
    Reply reply_;
    int listenFd_ = -1;
    int connFd_ = -1;
    LinkFrameReader reader_;
    std::vector<LinkFrame> frames_;
};

// A raw connection to a registered service, watched by the loop until the service closes it.
class RawCaller {
public:
    RawCaller(EventLoop& loop, const std::string& name) : loop_(loop)
    {
        // Dials the socket without the connect handshake, so any bytes at all can be sent as the
        // first frame.
        EXPECT_EQ(dialService(name, fd_), DialResult::Connected);
        loop_.watch(fd_, IoRead, [this](int, unsigned) {
            char buffer[256];
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            if (got > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                // End of file or a hard error means the service closed the connection; dropping
                // the watch stops further reports on the descriptor.
                closed_ = true;
                loop_.unwatch(fd_);
            }
        });
    }
    ~RawCaller()
    {
        loop_.unwatch(fd_);
        ::close(fd_);
    }
    void send(const std::string& bytes)
    {
        EXPECT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    bool closed() const { return closed_; }
    const std::string& received() const { return received_; }

private:
    EventLoop& loop_;
    int fd_ = -1;
    bool closed_ = false;
    std::string received_;
};

// --- the link ---

class LocalLinkTest : public test::TestEnvironment {
protected:
    // Handlers that accept "POKE TOPIC", answer pokes with `answer` and log every call.
    LinkServiceHandlers recordingHandlers()
    {
        LinkServiceHandlers handlers;
        // Only the shared topic is accepted.
        handlers.acceptTopic = [](std::string_view topic) { return topic == kTopic; };
        handlers.connected = [this](LinkConversationId id, std::string_view topic) {
            // Kept so tests can end this conversation by its id and the disconnect handler can
            // check it.
            lastId = id;
            events.push_back("connect " + std::string(topic));
        };
        handlers.poke = [this](LinkConversationId, const LinkPoke& poke) {
            events.push_back("poke " + std::string(poke.topic) + "/" + std::string(poke.item) + "/"
                             + std::to_string(poke.format));
            lastData.assign(poke.data);
            // Lets a test act from inside the service's handler while the client's poke is still
            // waiting.
            if (onPoke)
                onPoke();
            // The answer the test chose beforehand goes back to the caller.
            return answer;
        };
        handlers.disconnected = [this](LinkConversationId id) {
            events.push_back("disconnect");
            // Each disconnect must concern the conversation last connected.
            EXPECT_EQ(id, lastId);
        };
        return handlers;
    }

    void registerTavlo() { ASSERT_EQ(server.registerService("TAVLO", recordingHandlers()), LinkRegisterResult::Registered); }
    void connectToTavlo(LinkConversation& conversation)
    {
        ASSERT_EQ(client.connect(conversation, "TAVLO", kTopic, kLimitMs), LinkConnectResult::Connected);
    }
    // Pumps the shared loop so both ends of the link make progress, giving up after kLimitMs.
    bool waitFor(const std::function<bool()>& done) { return loop.pumpUntil(done, kLimitMs); }

    PollLoop loop;
    // Two LocalLink instances on one loop stand for two programs: one serves, the other calls.
    LocalLink server{loop};
    LocalLink client{loop};
    Log events;
    std::string lastData;
    // Answer given to pokes unless a test changes it.
    LinkAnswer answer = LinkAnswer::Acknowledged;
    std::function<void()> onPoke;
    LinkConversationId lastId = 0;
};

TEST_F(LocalLinkTest, AServiceIsSeenRunningByOthersButNotByItsOwnInstance)
{
    registerTavlo();
    EXPECT_TRUE(fileExists(serviceSocketPath("TAVLO")));
    // The socket file sits in a tavlo folder under the runtime directory, named after the service
    // with a .sock suffix.
    EXPECT_EQ(serviceSocketPath("TAVLO"), joinPath(runtimeDirectory(), "tavlo/TAVLO.sock"));
    EXPECT_TRUE(client.isServiceRunning("TAVLO"));
    EXPECT_FALSE(client.isServiceRunning("DUSKFALL"));
    // An instance never sees its own service as running, and a connect to itself is refused.
    EXPECT_FALSE(server.isServiceRunning("TAVLO"));
    LinkConversation own(loop);
    EXPECT_EQ(server.connect(own, "TAVLO", kTopic, kLimitMs), LinkConnectResult::Refused);

    LocalLink second(loop);
    // A second instance finds the name taken, and isServiceRunning lets it tell that another copy
    // is already up.
    EXPECT_EQ(second.registerService("TAVLO", recordingHandlers()), LinkRegisterResult::AlreadyRunning);
    EXPECT_TRUE(second.isServiceRunning("TAVLO")) << "the single-instance test of a second copy";

    server.unregisterService("TAVLO");
    // Unregistering removes the socket file and frees the name for another instance.
    EXPECT_FALSE(client.isServiceRunning("TAVLO"));
    EXPECT_FALSE(fileExists(serviceSocketPath("TAVLO")));
    EXPECT_EQ(second.registerService("TAVLO", recordingHandlers()), LinkRegisterResult::Registered);
    EXPECT_TRUE(events.empty()) << "probes are no conversations";
}

TEST_F(LocalLinkTest, TheLinkFolderIsKeptPrivate)
{
    const std::string folder = joinPath(runtimeDirectory(), "tavlo");
    // A folder that already exists with wider permissions.
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    registerTavlo();
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // Registration narrows it to access by the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(LocalLinkTest, NamesThatAreNoPlainFileNamesAreRefused)
{
    // Empty and dot names, path separators, a control character and a 65-character name are
    // refused both when registering and when connecting.
    const std::string names[] = {"", ".", "..", "../TAVLO", "A/B", "TAB\tNAME", std::string(65, 'N')};
    for (const std::string& name : names) {
        EXPECT_EQ(server.registerService(name, recordingHandlers()), LinkRegisterResult::Failed) << name;
        LinkConversation conversation(loop);
        EXPECT_EQ(conversation.connect(name, kTopic, kLimitMs), LinkConnectResult::Failed) << name;
    }
}

TEST_F(LocalLinkTest, ALiveProcessKeepsItsNameAndTheSocketOfADeadOneIsReplaced)
{
    int ready[2], control[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(control), 0);
    // A second process is needed to tell a live owner of the name from the socket a dead one left
    // behind.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Serves IRONVALE until the parent closes the control pipe, then dies without cleaning up.
        ::close(ready[0]);
        ::close(control[1]);
        PollLoop childLoop;
        LocalLink link(childLoop);
        LinkServiceHandlers handlers;
        handlers.acceptTopic = [](std::string_view) { return true; };
        handlers.poke = [](LinkConversationId, const LinkPoke& poke) {
            return poke.data == "ping" ? LinkAnswer::Acknowledged : LinkAnswer::NotProcessed;
        };
        // The child sends its result to the parent as one byte: R if registered, F otherwise.
        const char status = link.registerService("IRONVALE", handlers) == LinkRegisterResult::Registered ? 'R' : 'F';
        if (::write(ready[1], &status, 1) != 1)
            ::_exit(2);
        bool released = false;
        // Closing the parent's write end makes the control pipe readable with end of file, which
        // releases the child.
        childLoop.watch(control[0], IoRead, [&](int, unsigned) { released = true; });
        // A 60-second bound, so an abandoned child ends by itself.
        childLoop.pumpUntil([&] { return released; }, 60000);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(control[0]);
    // Waits up to kLimitMs for the child's report before going on.
    pollfd wait{ready[0], POLLIN, 0};
    ASSERT_EQ(::poll(&wait, 1, kLimitMs), 1);
    char status = 0;
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(status, 'R');

    // The name belongs to a live process, so this instance is refused.
    EXPECT_EQ(server.registerService("IRONVALE", recordingHandlers()), LinkRegisterResult::AlreadyRunning);
    EXPECT_TRUE(client.isServiceRunning("IRONVALE"));
    LinkConversation game(loop);
    ASSERT_EQ(client.connect(game, "IRONVALE", kTopic, kLimitMs), LinkConnectResult::Connected);
    // The child answers by the data: ping is acknowledged, anything else is not processed.
    EXPECT_EQ(game.poke("POKE TOPIC", 1, "ping", kLimitMs), LinkPokeResult::Acknowledged);
    EXPECT_EQ(game.poke("POKE TOPIC", 1, "pong", kLimitMs), LinkPokeResult::NotProcessed);

    bool told = false;
    game.setDisconnectHandler([&] { told = true; });
    ::close(control[1]);
    int code = -1;
    // Reaps the child and checks that it left with exit code 0.
    ASSERT_EQ(::waitpid(child, &code, 0), child);
    EXPECT_TRUE(WIFEXITED(code) && WEXITSTATUS(code) == 0);
    EXPECT_TRUE(waitFor([&] { return told; })) << "the game's death ends the conversation";

    // _exit ran no clean-up, yet the stale socket file is not taken for a running service, and
    // registering replaces it.
    EXPECT_TRUE(fileExists(serviceSocketPath("IRONVALE"))) << "the dead process left its socket";
    EXPECT_FALSE(client.isServiceRunning("IRONVALE"));
    EXPECT_EQ(server.registerService("IRONVALE", recordingHandlers()), LinkRegisterResult::Registered);
    LinkConversation again(loop);
    EXPECT_EQ(client.connect(again, "IRONVALE", kTopic, kLimitMs), LinkConnectResult::Connected);
}

TEST_F(LocalLinkTest, TheServerDecidesWhichTopicsItTakes)
{
    registerTavlo();
    LinkConversation conversation(loop);
    // A topic that acceptTopic refuses leaves no connected event and no conversation behind.
    EXPECT_EQ(client.connect(conversation, "TAVLO", "System", kLimitMs), LinkConnectResult::Refused);
    EXPECT_FALSE(conversation.isConnected());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(server.service("TAVLO")->conversationCount(), 0u);

    EXPECT_EQ(client.connect(conversation, "TAVLO", kTopic, kLimitMs), LinkConnectResult::Connected);
    EXPECT_TRUE(conversation.isConnected());
    EXPECT_EQ(events, (Log{"connect POKE TOPIC"}));
    // A second connect on a connected conversation fails instead of replacing the first.
    EXPECT_EQ(conversation.connect("TAVLO", kTopic, kLimitMs), LinkConnectResult::Failed) << "already connected";

    // A service that has no receiver yet takes nothing.
    ASSERT_EQ(server.registerService("DUSKFALL", {}), LinkRegisterResult::Registered);
    LinkConversation refused(loop);
    // With no acceptTopic handler every topic is refused; a name nobody registered gives
    // NoService.
    EXPECT_EQ(client.connect(refused, "DUSKFALL", kTopic, kLimitMs), LinkConnectResult::Refused);
    EXPECT_EQ(client.connect(refused, "LARKSPUR", kTopic, kLimitMs), LinkConnectResult::NoService);
}

TEST_F(LocalLinkTest, PokesCarryItemFormatAndBytesAndReturnTheServersAnswer)
{
    registerTavlo();
    LinkConversation conversation(loop);
    connectToTavlo(conversation);

    // 600 KiB of varied bytes, NULs included, so any loss, reordering or truncation would show.
    std::string large(600 * 1024, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 + i / 251);
    // Each case sets the service's answer, a format and the data; data of exactly
    // kMaxLinkPokeDataBytes is still sent.
    const struct {
        LinkAnswer answer;
        std::uint32_t format;
        std::string data;
        LinkPokeResult expected;
    } cases[] = {
        {LinkAnswer::Acknowledged, 1, "GMID\0\5\0\4\0\0\0\1\0"s, LinkPokeResult::Acknowledged},
        {LinkAnswer::NotProcessed, 1, "", LinkPokeResult::NotProcessed},
        {LinkAnswer::Acknowledged, 0xfffffffeu, large, LinkPokeResult::Acknowledged},
        {LinkAnswer::NotProcessed, 13, std::string(kMaxLinkPokeDataBytes, 'm'), LinkPokeResult::NotProcessed},
    };
    for (const auto& c : cases) {
        events.clear();
        answer = c.answer;
        EXPECT_EQ(conversation.poke("POKE TOPIC", c.format, c.data, kLimitMs), c.expected);
        // The handler sees POKE TOPIC as both topic and item, and the format arrives unchanged.
        EXPECT_EQ(events, (Log{"poke POKE TOPIC/POKE TOPIC/" + std::to_string(c.format)}));
        // EXPECT_TRUE on == prints only the size on failure, not hundreds of KiB of data.
        EXPECT_TRUE(lastData == c.data) << "bytes changed on the way, size " << c.data.size();
    }

    events.clear();
    // One byte past the data bound, or an item one past the name bound, fails before anything is
    // sent.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, std::string(kMaxLinkPokeDataBytes + 1, 'x'), kLimitMs),
              LinkPokeResult::Failed);
    EXPECT_EQ(conversation.poke(std::string(kMaxLinkNameBytes + 1, 'i'), 1, "x", kLimitMs), LinkPokeResult::Failed);
    EXPECT_TRUE(events.empty()) << "nothing over the bound is sent";
    answer = LinkAnswer::Acknowledged;
    // A refused poke leaves the conversation usable.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "still up", kLimitMs), LinkPokeResult::Acknowledged);

    LinkConversation idle(loop);
    EXPECT_EQ(idle.poke("POKE TOPIC", 1, "x", kLimitMs), LinkPokeResult::Failed) << "not connected";
}

TEST_F(LocalLinkTest, APokeTimesOutWhenTheServerNeverAnswersAndALateAnswerIsIgnored)
{
    bool answerPokes = false;
    RawService game(loop, "LARKSPUR", [&](const LinkFrame& frame) {
        // Each caller's first frame is its connect, which is accepted.
        if (frame.kind == LinkFrameKind::Connect)
            return encodeConnectReply(true);
        LinkPokeMessage poke;
        // Pokes are answered only once answerPokes is set.
        if (answerPokes && decodePoke(frame.body, poke))
            return encodePokeReply({poke.transaction, LinkAnswer::NotProcessed});
        return ""s;
    });
    LinkConversation conversation(loop);
    ASSERT_EQ(client.connect(conversation, "LARKSPUR", kTopic, kLimitMs), LinkConnectResult::Connected);

    // 30 ms without a reply gives TimedOut, but the conversation stays open.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "first", 30), LinkPokeResult::TimedOut);
    EXPECT_TRUE(conversation.isConnected());
    // The connect and the unanswered poke.
    ASSERT_EQ(game.frames().size(), 2u);
    LinkPokeMessage first;
    ASSERT_TRUE(decodePoke(game.frames()[1].body, first));

    // The late acknowledgement of the first poke reaches the client ahead of the second's answer.
    game.send(encodePokeReply({first.transaction, LinkAnswer::Acknowledged}));
    answerPokes = true;
    // The result is NotProcessed, not the late Acknowledged, because answers are matched to their
    // poke by transaction.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "second", kLimitMs), LinkPokeResult::NotProcessed);
}

TEST_F(LocalLinkTest, ConnectTimesOutWhenTheServerNeverReplies)
{
    RawService silent(loop, "LARKSPUR", [](const LinkFrame&) { return ""s; });
    LinkConversation conversation(loop);
    // No connect reply arrives within 30 ms.
    EXPECT_EQ(client.connect(conversation, "LARKSPUR", kTopic, 30), LinkConnectResult::TimedOut);
    EXPECT_FALSE(conversation.isConnected());
}

TEST_F(LocalLinkTest, EitherSideIsToldWhenTheOtherEndsTheConversation)
{
    registerTavlo();
    auto conversation = std::make_unique<LinkConversation>(loop);
    bool clientTold = false;
    conversation->setDisconnectHandler([&] { clientTold = true; });

    connectToTavlo(*conversation);
    // The client ends it: the service hears of it, but the client's own handler stays quiet.
    conversation->disconnect();
    EXPECT_TRUE(waitFor([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (Log{"connect POKE TOPIC", "disconnect"}));
    EXPECT_FALSE(clientTold) << "the side that ends it is not told";

    // The same conversation object is connected again after each ending.
    connectToTavlo(*conversation);
    // The service ends it by id: the client is told, and its pokes then fail.
    server.service("TAVLO")->disconnect(lastId);
    EXPECT_TRUE(waitFor([&] { return clientTold; }));
    EXPECT_FALSE(conversation->isConnected());
    EXPECT_EQ(conversation->poke("POKE TOPIC", 1, "x", kLimitMs), LinkPokeResult::Failed);

    clientTold = false;
    connectToTavlo(*conversation);
    server.unregisterService("TAVLO");
    EXPECT_TRUE(waitFor([&] { return clientTold; })) << "a service that goes away ends its conversations";

    registerTavlo();
    connectToTavlo(*conversation);
    events.clear();
    conversation.reset();
    EXPECT_TRUE(waitFor([&] { return !events.empty(); }));
    EXPECT_EQ(events, (Log{"disconnect"})) << "destroying the conversation ends it";
}

TEST_F(LocalLinkTest, MalformedFramesEndTheConversationAndTheServiceGoesOn)
{
    registerTavlo();
    const std::string connect = encodeConnect(kTopic);
    // Transaction 1 and format 1, the start of a poke body.
    const std::string pokeHead = bigEndian32(1) + bigEndian32(1);
    // Bytes a caller sends, and the handler calls they must cause; an empty log means the service
    // drops the caller before any connect is accepted.
    const struct {
        const char* what;
        std::string bytes;
        Log expected;
    } cases[] = {
        {"length beyond any data", rawFrame(0x7fffffffu, 1, "POKE TOPIC"), {}},
        {"length one past the bound", rawFrame(kMaxLinkBodyBytes + 1, 3), {}},
        {"unknown kind", rawFrame(0, 9), {}},
        {"empty topic", rawFrame(0, 1), {}},
        {"poke before connect", encodePoke({1, 1, "POKE TOPIC", "x"}), {}},
        {"item beyond its poke", connect + rawFrame(12, 3, pokeHead + "\0\77ab"s), {"connect POKE TOPIC", "disconnect"}},
        {"second connect", connect + connect, {"connect POKE TOPIC", "disconnect"}},
        {"reply sent to a server", connect + encodePokeReply({1, LinkAnswer::Acknowledged}),
         {"connect POKE TOPIC", "disconnect"}},
        {"body of a poke too big", connect + rawFrame(kMaxLinkBodyBytes + 1, 3) + std::string(4096, 'p'),
         {"connect POKE TOPIC", "disconnect"}},
    };
    for (const auto& c : cases) {
        events.clear();
        // A new raw connection for each case, closed when it leaves scope.
        RawCaller caller(loop, "TAVLO");
        caller.send(c.bytes);
        // The service must close the connection in every case.
        EXPECT_TRUE(waitFor([&] { return caller.closed(); })) << c.what;
        EXPECT_EQ(events, c.expected) << c.what;
        // No malformed poke may reach the poke handler.
        EXPECT_TRUE(lastData.empty()) << c.what;
        // The service keeps no conversation for a dropped caller.
        EXPECT_EQ(server.service("TAVLO")->conversationCount(), 0u) << c.what;
    }
    LinkConversation conversation(loop);
    connectToTavlo(conversation);
    // The service still serves ordinary clients afterwards.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "fine", kLimitMs), LinkPokeResult::Acknowledged);
}

TEST_F(LocalLinkTest, MalformedRepliesEndTheConversationOnTheCallingSide)
{
    std::string replyToPoke;
    RawService game(loop, "DUSKFALL", [&](const LinkFrame& frame) {
        // Accepts the connect, then answers each poke with the case's bad reply.
        return frame.kind == LinkFrameKind::Connect ? encodeConnectReply(true) : replyToPoke;
    });
    const struct {
        const char* what;
        std::string reply;
    } cases[] = {
        {"oversized frame", rawFrame(0xfffffff0u, 4)},
        {"connect reply in a conversation", encodeConnectReply(true)},
        {"reply with a bad flag", rawFrame(5, 4, bigEndian32(1) + "\7")},
        {"poke sent to a client", encodePoke({1, 1, "POKE TOPIC", "x"})},
    };
    for (const auto& c : cases) {
        replyToPoke = c.reply;
        LinkConversation conversation(loop);
        bool told = false;
        conversation.setDisconnectHandler([&] { told = true; });
        ASSERT_EQ(client.connect(conversation, "DUSKFALL", kTopic, kLimitMs), LinkConnectResult::Connected) << c.what;
        // A bad reply ends the conversation: the poke reports Disconnected, and the handler has
        // run by the time poke returns.
        EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "x", kLimitMs), LinkPokeResult::Disconnected) << c.what;
        EXPECT_TRUE(told) << c.what;
        EXPECT_FALSE(conversation.isConnected()) << c.what;
    }
}

TEST_F(LocalLinkTest, AConnectAnsweredWithGarbageFails)
{
    // Answers even the connect with an oversized header.
    RawService game(loop, "DUSKFALL", [](const LinkFrame&) { return rawFrame(0xffffffffu, 2); });
    LinkConversation conversation(loop);
    // A garbled connect reply counts as Refused.
    EXPECT_EQ(client.connect(conversation, "DUSKFALL", kTopic, kLimitMs), LinkConnectResult::Refused);
    EXPECT_FALSE(conversation.isConnected());
}

TEST_F(LocalLinkTest, WhileAPokeWaitsTheLoopRunsAndANestedPokeOnTheSameConversationFails)
{
    registerTavlo();
    LinkConversation conversation(loop);
    connectToTavlo(conversation);
    Log order;
    // Records which posted messages are delivered while the outer poke waits.
    loop.setMessageHandler([&](unsigned message, std::uintptr_t, std::intptr_t) {
        order.push_back("m" + std::to_string(message));
    });
    LinkPokeResult nested = LinkPokeResult::Acknowledged;
    // Runs inside the service's poke handler, reached through the loop the outer poke is pumping.
    onPoke = [&] {
        loop.post(2);
        nested = conversation.poke("POKE TOPIC", 1, "nested", kLimitMs);
    };
    loop.post(1);
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "outer", kLimitMs), LinkPokeResult::Acknowledged);
    order.push_back("returned");
    // The conversation is busy with the outer poke, so the nested poke fails, and lastData shows
    // the handler never received it.
    EXPECT_EQ(nested, LinkPokeResult::Failed);
    EXPECT_EQ(lastData, "outer");
    // Both posts were delivered during the wait, before the outer poke returned.
    EXPECT_EQ(order, (Log{"m1", "m2", "returned"}));
    // The conversation works again once the outer poke is over.
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "after", kLimitMs), LinkPokeResult::Acknowledged);
}

TEST_F(LocalLinkTest, HandlersMayTearDownTheConversationOrServiceTheyRunFor)
{
    registerTavlo();
    auto conversation = std::make_unique<LinkConversation>(loop);
    connectToTavlo(*conversation);
    LinkConversation* const raw = conversation.get();
    // Destroys the calling conversation from inside the service's handler while its poke is still
    // waiting.
    onPoke = [&] { conversation.reset(); };
    // raw is called only once, and the object is destroyed while that call is under way.
    EXPECT_EQ(raw->poke("POKE TOPIC", 1, "gone", kLimitMs), LinkPokeResult::Disconnected);

    LinkConversation second(loop);
    connectToTavlo(second);
    // Unregisters the service from inside its own handler.
    onPoke = [&] { server.unregisterService("TAVLO"); };
    EXPECT_EQ(second.poke("POKE TOPIC", 1, "bye", kLimitMs), LinkPokeResult::Disconnected);
    EXPECT_FALSE(client.isServiceRunning("TAVLO"));

    registerTavlo();
    LinkConversation third(loop);
    connectToTavlo(third);
    // Ends the conversation by id from inside its own poke.
    onPoke = [&] { server.service("TAVLO")->disconnect(lastId); };
    EXPECT_EQ(third.poke("POKE TOPIC", 1, "cut", kLimitMs), LinkPokeResult::Disconnected);
}

TEST_F(LocalLinkTest, WorksOnTheManualLoopOfUnitTests)
{
    ManualLoop manual;
    LocalLink game(manual);
    LocalLink tavlo(manual);
    ASSERT_EQ(game.registerService("IRONVALE", recordingHandlers()), LinkRegisterResult::Registered);
    LinkConversation conversation(manual);
    // Both ends run on one ManualLoop; connect and poke wait for real socket traffic by pumping
    // it.
    ASSERT_EQ(tavlo.connect(conversation, "IRONVALE", kTopic, kLimitMs), LinkConnectResult::Connected);
    EXPECT_EQ(conversation.poke("POKE TOPIC", 1, "options", kLimitMs), LinkPokeResult::Acknowledged);
    EXPECT_EQ(lastData, "options");
    EXPECT_EQ(manual.now(), 0) << "real waits leave the virtual clock alone";
}

}  // namespace
}  // namespace tavlo
