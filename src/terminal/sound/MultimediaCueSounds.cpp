/*
 * Wraps one QSoundEffect per cue behind the CueSound interface; the maker passes each wrapper to
 * its caller, who owns it.
 */
#include "terminal/sound/MultimediaCueSounds.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectSound : public CueSound
{
public:
    EffectSound(const QString &path, float volume)
    {
        m_effect.setSource(QUrl::fromLocalFile(path));
        m_effect.setVolume(volume);
    }
    void play(int loops) override
    {
        m_effect.stop();
        // A count of zero or below plays once, and that includes QSoundEffect::Infinite, which is
        // -2.
        m_effect.setLoopCount(qMax(1, loops));
        m_effect.play();
    }
    void stop() override { m_effect.stop(); }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
};

} // namespace

std::unique_ptr<CueSound> MultimediaCueSounds::make(const QString &path, float volume)
{
    return std::make_unique<EffectSound>(path, volume);
}
