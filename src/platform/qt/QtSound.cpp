#include "platform/qt/QtSound.h"

#include "platform/Paths.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace tavlo {
namespace {

// A synchronous sound is a short chime; a device that never reports the end must not keep
// the program from closing.
constexpr int kLongestWaitMs = 10000;

}  // namespace

QtSound::QtSound(std::vector<std::string> folders) : folders_(std::move(folders)) {}

QtSound::~QtSound() = default;

std::vector<std::string> QtSound::installedFolders()
{
    const std::string programFolder = executableDirectory();
    return {programFolder, joinPath(programFolder, TAVLO_SOUNDS_FROM_PROGRAMS)};
}

std::string QtSound::locate(const std::string& file) const
{
    if (!isPlainFileName(file))
        return fileExists(file) ? file : std::string();
    for (const std::string& folder : folders_) {
        const std::string path = joinPath(folder, file);
        if (fileExists(path))
            return path;
    }
    return {};
}

void QtSound::play(const std::string& file, bool waitUntilDone)
{
    const std::string path = locate(file);
    if (path.empty() || QMediaDevices::audioOutputs().isEmpty())
        return;
    // The previous effect may be the sender of a signal being handled right now.
    if (effect_)
        effect_.release()->deleteLater();
    effect_ = std::make_unique<QSoundEffect>();
    QSoundEffect& effect = *effect_;
    // Loading is asynchronous; the sound starts once the file is read.
    QObject::connect(&effect, &QSoundEffect::statusChanged, &effect, [&effect] {
        if (effect.status() == QSoundEffect::Ready && !effect.isPlaying())
            effect.play();
    });
    effect.setSource(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
    if (waitUntilDone)
        waitForEnd(effect);
}

void QtSound::waitForEnd(QSoundEffect& effect)
{
    QEventLoop nested;
    bool started = effect.isPlaying();
    QObject::connect(&effect, &QSoundEffect::playingChanged, &nested, [&] {
        started = started || effect.isPlaying();
        if (started && !effect.isPlaying())
            nested.quit();
    });
    QObject::connect(&effect, &QSoundEffect::statusChanged, &nested, [&] {
        if (effect.status() == QSoundEffect::Error)
            nested.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &nested, &QEventLoop::quit);
    limit.start(kLongestWaitMs);
    // Nothing has been handed to the loop yet, so the sound cannot have ended already.
    if (effect.status() != QSoundEffect::Error)
        nested.exec();
}

}  // namespace tavlo
