/*
 * Holds the operator's switches in memory and mirrors them in a LocalStore. The setters touch
 * memory only and emit on a change, while writeSetting and writeSettingText touch the store only,
 * so a lasting change needs both calls. restore() has to run first, since it creates the store
 * that the write methods and toggleBtns() dereference.
 */
#include "terminal/Settings.h"

#include "terminal/AssignChanged.h"
#include "terminal/LocalStore.h"

Settings::Settings(QObject *parent) : QObject(parent) {}

// Defined here because the header only forward-declares LocalStore, and unique_ptr needs the
// complete type to delete it.
Settings::~Settings() = default;

// Any text other than "long" counts as Short, an empty one included.
TimePeriod Settings::period() const
{
    return m_timePeriod == QLatin1String("long") ? TimePeriod::Long : TimePeriod::Short;
}

void Settings::setMuteSound(bool on)
{
    if (assignChanged(m_muteSound, on))
        Q_EMIT muteSoundChanged(on);
}

void Settings::setAutoClaim_enabled(bool on)
{
    if (assignChanged(m_autoClaim_enabled, on))
        Q_EMIT autoClaim_enabledChanged(on);
}

void Settings::setAutoBet_enabled(bool on)
{
    if (assignChanged(m_autoBet_enabled, on))
        Q_EMIT autoBet_enabledChanged(on);
}

void Settings::setPrint_enabled(bool on)
{
    if (assignChanged(m_print_enabled, on))
        Q_EMIT print_enabledChanged(on);
}

void Settings::setTimePeriod(const QString &period)
{
    if (assignChanged(m_timePeriod, period))
        Q_EMIT timePeriodChanged(period);
}

void Settings::restore()
{
    setTimePeriod(QStringLiteral("short"));
    setPrint_enabled(true);
    m_print_canceled = true;
    m_print_claimed = true;

    // Destroys the store of an earlier restore, so a reference taken from toggleBtns() before this
    // call must not be used after it.
    m_toggleBtns = std::make_unique<LocalStore>(QStringLiteral("toggleBtns"));
    if (m_toggleBtns->text(QStringLiteral("detailSaved")).value_or(QString()) == QLatin1String("true")) {
        setAutoClaim_enabled(m_toggleBtns->flag(QStringLiteral("autoClaimEnabled")));
        setAutoBet_enabled(m_toggleBtns->flag(QStringLiteral("autoBetEnabled")));
        // The key soundEnabled holds the mute itself: true in the store means silent.
        setMuteSound(m_toggleBtns->flag(QStringLiteral("soundEnabled")));
        return;
    }
    setAutoClaim_enabled(true);
    setAutoBet_enabled(false);
    setMuteSound(false);
    m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
    m_toggleBtns->setFlag(QStringLiteral("autoClaimEnabled"), true);
    m_toggleBtns->setFlag(QStringLiteral("autoBetEnabled"), false);
    m_toggleBtns->setFlag(QStringLiteral("soundEnabled"), false);
    m_toggleBtns->flush();
}

void Settings::writeSetting(const QString &key, bool value)
{
    m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
    m_toggleBtns->setFlag(key, value);
    m_toggleBtns->flush();
}

// With markSaved false the detailSaved marker stays as it is; without that marker the next
// restore() takes the defaults for the three stored switches.
void Settings::writeSettingText(const QString &key, const QString &value, bool markSaved)
{
    if (markSaved)
        m_toggleBtns->setText(QStringLiteral("detailSaved"), QStringLiteral("true"));
    m_toggleBtns->setText(key, value);
    m_toggleBtns->flush();
}
