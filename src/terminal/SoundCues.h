#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class CueSound;
class CueSoundMaker;
class QTemporaryDir;

// The terminal's sound cues, one per prepared sound, shared by every screen. The sounds are made by code (short
// synthesised tones, each cue its own), written once to a private temporary folder and played through Qt
// Multimedia, in the sound module, which is loaded when the first cue is made. A machine without an audio device,
// or without the module, plays nothing and does not stall.
//
// Every play is skipped while muted, except a forced one (the sign-in cue). cuePlayed() reports each play that
// was not skipped, so tests observe the cues without an audio device.
class SoundCues : public QObject
{
    Q_OBJECT
public:
    // The cue names are the terminal's own; each maps to its library sound.
    static const QStringList &cueNames();
    static QString librarySound(const QString &cue);

    explicit SoundCues(QObject *parent = nullptr);
    ~SoundCues() override;

    void setMuted(bool muted) { m_muted = muted; }
    bool isMuted() const { return m_muted; }

    // Plays the cue from its start; loops > 1 plays it that many times over.
    void play(const QString &cue, int loops = 1);
    // Plays whatever the mute setting holds.
    void playForced(const QString &cue);
    void stop(const QString &cue);
    void stopAll();
    bool isPlaying(const QString &cue) const;
    // Makes every cue's sound now, so that none is made while a screen it belongs to is animating.
    void prepareAll();

Q_SIGNALS:
    void cuePlayed(const QString &cue);

private:
    void start(const QString &cue, int loops);
    CueSound *effect(const QString &cue);

    bool m_muted = false;
    bool m_audio = true;
    CueSoundMaker *m_maker = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QHash<QString, std::shared_ptr<CueSound>> m_effects;
};
