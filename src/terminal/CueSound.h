#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

// One sound cue's player, as the sound module makes it. The module is the terminal's one user of Qt Multimedia,
// a plugin next to the program loaded when the first cue is made: the program starts without Qt Multimedia and
// the audio and codec libraries it pulls in, which its first frame does not need.
class CueSound
{
public:
    virtual ~CueSound() = default;
    // From the start; loops > 1 plays it that many times over.
    virtual void play(int loops) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The sound module's entry.
class CueSoundMaker
{
public:
    virtual ~CueSoundMaker() = default;
    // A player of the WAV file at `path`, at `volume` from 0 to 1.
    virtual std::unique_ptr<CueSound> make(const QString &path, float volume) = 0;
};

#define CueSoundMaker_iid "trelwick.terminal.CueSoundMaker/1"
Q_DECLARE_INTERFACE(CueSoundMaker, CueSoundMaker_iid)
