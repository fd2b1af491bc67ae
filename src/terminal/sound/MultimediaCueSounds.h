#pragma once

#include "terminal/CueSound.h"

#include <QObject>

// The sound module: cues played through Qt Multimedia's QSoundEffect. A machine without an audio device plays
// nothing and does not stall.
class MultimediaCueSounds : public QObject, public CueSoundMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CueSoundMaker_iid)
    Q_INTERFACES(CueSoundMaker)
public:
    std::unique_ptr<CueSound> make(const QString &path, float volume) override;
};
