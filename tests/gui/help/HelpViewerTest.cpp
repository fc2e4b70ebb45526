/*
 * Exercises HelpViewer, which maps a help file name to a set of pages under qrc:/help/<set>/ and
 * opens its contents, a keyword match or the shared usinghelp page. The viewer is driven both
 * directly and through its HelpEngine base. The last test walks every HelpIndex entry of every set
 * and checks that each href in each page resolves to an existing resource.
 */
#include "gui/help/HelpViewer.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tavlo {
namespace {

bool endsWith(const QUrl& url, const char* tail)
{
    return url.toString().endsWith(QLatin1String(tail));
}

TEST(HelpViewerTest, OpensThePageSetOfEachHelpFile)
{
    HelpViewer viewer;
    const std::pair<const char*, const char*> sets[] = {
        {"tavlo.hlp", "tavlo"}, {"tavloiv.hlp", "tavloiv"}, {"tavlodf.hlp", "tavlodf"}, {"TAVLOLK.HLP", "tavlolk"}};
    for (const auto& [file, set] : sets) {
        SCOPED_TRACE(file);
        // ASSERT stops the loop at the first file that fails to open, because the later checks
        // would only repeat that failure.
        ASSERT_TRUE(viewer.showContents(file));
        EXPECT_EQ(viewer.currentSet(), set);
        EXPECT_EQ(viewer.currentPage().toString(), QStringLiteral("qrc:/help/%1/index.html").arg(set));
        EXPECT_TRUE(viewer.isVisible());
    }
}

TEST(HelpViewerTest, UnknownHelpFileOpensNothing)
{
    HelpViewer viewer;
    EXPECT_FALSE(viewer.showContents("other.hlp"));
    // An empty file name is refused for a key search too, and neither refusal may show the window.
    EXPECT_FALSE(viewer.showKey("", "Preferences"));
    EXPECT_FALSE(viewer.isVisible());
}

TEST(HelpViewerTest, KeySearchFindsTheDialogsTopics)
{
    HelpViewer viewer;
    ASSERT_TRUE(viewer.showKey("tavlo.hlp", "Preferences"));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlo/preferences.html"));
    ASSERT_TRUE(viewer.showKey("tavlo.hlp", "Nicknames and Passwords"));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlo/nicknames.html"));
    // "pref" is only the start of a topic name, so key search must accept a prefix as well as the
    // full key.
    ASSERT_TRUE(viewer.showKey("tavlo.hlp", "pref"));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlo/preferences.html"));
}

TEST(HelpViewerTest, KeyWithoutATopicShowsTheContents)
{
    HelpViewer viewer;
    // A key that matches no topic still succeeds, falling back to the set's index page rather than
    // returning false.
    ASSERT_TRUE(viewer.showKey("tavlo.hlp", "zebra crossing"));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlo/index.html"));
}

TEST(HelpViewerTest, UsingHelpAndQuit)
{
    HelpViewer viewer;
    ASSERT_TRUE(viewer.showUsingHelp("tavlo.hlp"));
    // The using-help page sits under /help/ itself, not inside the set folder of the file that
    // asked for it.
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/help/usinghelp.html"));
    viewer.quit();
    EXPECT_FALSE(viewer.isVisible());
    // Help opens again after a quit.
    EXPECT_TRUE(viewer.showContents("tavlo.hlp"));
    EXPECT_TRUE(viewer.isVisible());
}

TEST(HelpViewerTest, ServesTheHelpCommandsRequests)
{
    HelpViewer viewer;
    // Bound as a reference to the base, so these calls go through the HelpEngine interface with
    // HelpRequest values.
    HelpEngine& engine = viewer;
    ASSERT_TRUE(engine.open("tavlodf.hlp", HelpRequest::Contents, {}));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlodf/index.html"));
    ASSERT_TRUE(engine.open("tavlo.hlp", HelpRequest::HelpOnHelp, {}));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/help/usinghelp.html"));
    ASSERT_TRUE(engine.open("tavlo.hlp", HelpRequest::PartialKey, "Nicknames and Passwords"));
    EXPECT_TRUE(endsWith(viewer.currentPage(), "/tavlo/nicknames.html"));
    engine.quit("tavlo.hlp");
    EXPECT_FALSE(viewer.isVisible());
}

TEST(HelpViewerTest, EveryLinkOfEverySetLeadsToAPage)
{
    for (const char* file : {"tavlo.hlp", "tavloiv.hlp", "tavlodf.hlp", "tavlolk.hlp"}) {
        const HelpIndex index(file);
        ASSERT_FALSE(index.empty()) << file;
        for (const HelpIndex::Entry& entry : index.entries()) {
            // The page URL has the qrc scheme. Its path with a ':' in front is the Qt resource
            // path that QFile can open.
            QFile page(QLatin1Char(':') + entry.page.path());
            ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << entry.page.toString().toStdString();
            // Static, so the pattern is compiled once for all pages. It captures the text of each
            // double-quoted href.
            static const QRegularExpression links(QStringLiteral("href=\"([^\"]+)\""));
            for (const QRegularExpressionMatch& link : links.globalMatch(QString::fromUtf8(page.readAll()))) {
                // Links are resolved against the page's own URL, so relative links such as
                // "../x.html" are checked where they really point.
                const QUrl target = entry.page.resolved(QUrl(link.captured(1)));
                EXPECT_TRUE(QFile::exists(QLatin1Char(':') + target.path())) << target.toString().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tavlo
