/*
 * Makes the terminal's sound cues from a table of tones and plays them. play() and playForced()
 * meet in start(), which asks effect() for the sound; on first use that writes a synthesised WAV
 * into a temporary directory and has the maker from the sound module load it. m_effects then keeps
 * the sound for later calls. With the audio off or unavailable nothing is heard, yet start() still
 * emits cuePlayed for a known cue.
 */
#include "terminal/SoundCues.h"

#include "terminal/CueSound.h"
#include "terminal/TerminalModule.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct Tone
{
    // The name callers ask for, and the key in m_effects.
    const char *cue;
    // Also the base name of the WAV file. It has to be unique in the table: an existing file is
    // not written again, so a second cue with the same name would play the first one's tone.
    const char *sound;
    double startHz;
    double endHz;   // a sweep from start to end
    int ms;
    int pulses;     // repeated blips within the cue
};

// Each cue gets a tone of its own so that the cues are told apart by ear.
constexpr Tone Tones[] = {
    {"lobbySnd", "lobbySound", 523, 1047, 420, 3},
    {"placeBets", "vessa_placeBet", 660, 880, 380, 2},
    {"noBets", "vessa_noMoreBet", 740, 370, 420, 2},
    {"timerSnd", "tic_sound", 1400, 1400, 40, 1},
    {"lastCh_Sound", "lastchance", 990, 660, 300, 3},
    {"click_sound", "vessa_posClick", 1800, 1200, 50, 1},
    {"coin_sound", "coinSnd", 2400, 3000, 90, 2},
    {"coin_clickSnd", "coin_click_snd", 2000, 2600, 60, 1},
    {"clear_sound", "sfx_removechip", 900, 300, 160, 1},
    {"betSltSound", "betSelect", 1200, 1600, 80, 1},
    {"coinSltSound", "coins_sound", 2600, 2200, 120, 3},
    {"Snd_Tovak_Wheel", "card16_wheel", 220, 180, 900, 12},
    {"tingSnd", "vessa_ting", 2637, 2637, 350, 1},
    {"vessa_youwin", "vessa_win", 523, 1568, 700, 4},
    {"Snd_Tovak_Win", "tovak_win_sound", 587, 1760, 700, 4},
    {"doubel_drum6", "tripple_wheel", 160, 120, 900, 10},
    {"buttonSound", "Button_sound", 700, 500, 90, 1},
    {"winsnd", "winSound", 659, 1319, 650, 3},
    {"win_Sound", "sfx_result", 784, 1175, 400, 2},
    {"got_my_ticket", "got_my_ticket", 880, 1320, 260, 2},
};

// Returns a complete mono 16-bit WAV. For timerSnd, 40 ms give 22050 * 40 / 1000 = 882 samples, so
// 1764 bytes of sound after a header of 44.
QByteArray synthesise(const Tone &tone)
{
    constexpr int Rate = 22050;
    const int samples = Rate * tone.ms / 1000;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    // The phase is summed up sample by sample so that the wave stays continuous while the pitch
    // slides.
    double phase = 0;
    // lobbySnd has 9261 samples in 3 pulses, so 3087 each. The two qMax calls keep this division
    // and the remainder in the loop from dividing by zero.
    const int pulseLength = qMax(1, samples / qMax(1, tone.pulses));
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / samples;
        const double hz = tone.startHz + (tone.endHz - tone.startHz) * t;
        phase += 2 * M_PI * hz / Rate;
        // Each pulse fades in fast and out slowly, like a struck note.
        const double inPulse = double(i % pulseLength) / pulseLength;
        // The rise is complete after 1/40 of the pulse, about 77 samples for lobbySnd. Starting
        // and ending near zero avoids clicks between pulses.
        const double envelope = std::min(1.0, inPulse * 40) * std::pow(1.0 - inPulse, 1.6);
        const auto value = qint16(std::sin(phase) * envelope * 9000);
        // Low byte first, as WAV wants it, whatever the byte order of the machine.
        pcm.append(char(value & 0xff));
        pcm.append(char((value >> 8) & 0xff));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, which would make the header's numbers unreadable
    // to a player.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), int(pcm.size()));
    return wav;
}

// Null for an unknown cue; otherwise a pointer into the constant table, which stays valid for the
// whole run.
const Tone *findTone(const QString &cue)
{
    for (const Tone &tone : Tones) {
        if (cue == QLatin1String(tone.cue))
            return &tone;
    }
    return nullptr;
}

} // namespace

const QStringList &SoundCues::cueNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Tone &tone : Tones)
            list << QString::fromLatin1(tone.cue);
        return list;
    }();
    return names;
}

QString SoundCues::librarySound(const QString &cue)
{
    const Tone *tone = findTone(cue);
    return tone ? QString::fromLatin1(tone->sound) : QString();
}

SoundCues::SoundCues(QObject *parent)
    : QObject(parent)
{
    // Tests and headless runs may switch the audio off entirely; the cues are still reported.
    m_audio = qEnvironmentVariable("TRELWICK_AUDIO") != QLatin1String("off");
}

SoundCues::~SoundCues() = default;

// Null means there is nothing to play: audio off, an unknown cue, no sound module, or a file that
// could not be written. The raw pointer stays valid because m_effects holds a share in the sound.
CueSound *SoundCues::effect(const QString &cue)
{
    if (!m_audio)
        return nullptr;
    if (CueSound *existing = m_effects.value(cue).get())
        return existing;
    const Tone *tone = findTone(cue);
    if (!tone)
        return nullptr;
    // The sounds are made on first use, not at start-up: the sign-in screen must paint without waiting on them.
    if (!m_dir) {
        m_maker = qobject_cast<CueSoundMaker *>(TerminalModule::load(QStringLiteral("trelwick-sound")));
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_maker || !m_dir->isValid()) {
            // Switching the audio off here makes the failure final, so later cues do not load the
            // module again. It also means that m_maker is set whenever the code below is reached.
            m_audio = false;
            return nullptr;
        }
    }
    const QString path = m_dir->filePath(QString::fromLatin1(tone->sound) + QStringLiteral(".wav"));
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly) || file.write(synthesise(*tone)) < 0)
            return nullptr;
        // Closed before make() gets the path, so that the buffered bytes are in the file by then.
        file.close();
    }
    std::shared_ptr<CueSound> sound = m_maker->make(path, 0.6f);
    m_effects.insert(cue, sound);
    return sound.get();
}

void SoundCues::prepareAll()
{
    for (const QString &cue : cueNames())
        effect(cue);
}

// While muted the cue is not reported either; a sound already running is left alone.
void SoundCues::play(const QString &cue, int loops)
{
    if (m_muted)
        return;
    start(cue, loops);
}

// Ignores the mute and plays once; the sign-in uses it for the lobby cue.
void SoundCues::playForced(const QString &cue)
{
    start(cue, 1);
}

void SoundCues::start(const QString &cue, int loops)
{
    // An unknown cue ends here without a signal.
    if (!findTone(cue))
        return;
    if (CueSound *sound = effect(cue))
        sound->play(loops);
    Q_EMIT cuePlayed(cue);
}

void SoundCues::stop(const QString &cue)
{
    // Looks in m_effects and not through effect(), so stopping a cue that was never played does
    // not create its sound.
    if (CueSound *sound = m_effects.value(cue).get())
        sound->stop();
}

void SoundCues::stopAll()
{
    for (const std::shared_ptr<CueSound> &sound : std::as_const(m_effects))
        sound->stop();
}

bool SoundCues::isPlaying(const QString &cue) const
{
    const CueSound *sound = m_effects.value(cue).get();
    // A cue whose sound has not been made yet counts as not playing.
    return sound && sound->isPlaying();
}
