#pragma once

#include "terminal/server/TimePeriod.h"

#include <QObject>
#include <QString>

#include <memory>

class LocalStore;

// The operator's settings and their store toggleBtns. Auto claim, auto bet and the mute come back from the store
// at every start-up and sign-out; printing and the period start from their defaults each time (the store keeps
// them, nothing reads them back). A change made here stays in memory: the control that makes it writes it to the
// store too (writeSetting), except the games' sound buttons, whose mute lasts until the next restore.
class Settings : public QObject
{
    Q_OBJECT
public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool muteSound() const { return m_muteSound; }
    bool autoClaim_enabled() const { return m_autoClaim_enabled; }
    bool autoBet_enabled() const { return m_autoBet_enabled; }
    bool print_enabled() const { return m_print_enabled; }
    bool print_claimed() const { return m_print_claimed; }
    bool print_canceled() const { return m_print_canceled; }
    // "short" or "long".
    const QString &timePeriod() const { return m_timePeriod; }
    TimePeriod period() const;

    void setMuteSound(bool on);
    void setAutoClaim_enabled(bool on);
    void setAutoBet_enabled(bool on);
    void setPrint_enabled(bool on);
    void setTimePeriod(const QString &period);

    // Every setting back to its default, then the stored ones restored from toggleBtns (opened anew and held from
    // here on), or their defaults written there when it holds none.
    void restore();
    // Writes one setting into toggleBtns, marked as saved, and flushes at once.
    void writeSetting(const QString &key, bool value);
    void writeSettingText(const QString &key, const QString &value, bool markSaved);
    LocalStore &toggleBtns() const { return *m_toggleBtns; }

Q_SIGNALS:
    void muteSoundChanged(bool muted);
    void autoClaim_enabledChanged(bool on);
    void autoBet_enabledChanged(bool on);
    void print_enabledChanged(bool on);
    void timePeriodChanged(const QString &period);

private:
    bool m_muteSound = false;
    bool m_autoClaim_enabled = true;
    bool m_autoBet_enabled = false;
    bool m_print_enabled = true;
    bool m_print_claimed = true;
    bool m_print_canceled = true;
    QString m_timePeriod = QStringLiteral("short");
    std::unique_ptr<LocalStore> m_toggleBtns;
};
