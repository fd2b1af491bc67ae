#include "terminal/LocalStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString LocalStore::folder()
{
    const QString overridden = qEnvironmentVariable("TRELWICK_CONFIG_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

LocalStore::LocalStore(const QString &name)
{
    const QString dir = folder();
    QDir().mkpath(dir);
    // The name is the terminal's own constant, never outside input, so it cannot leave the folder.
    m_settings = std::make_unique<QSettings>(QDir(dir).filePath(name + QStringLiteral(".ini")), QSettings::IniFormat);
}

LocalStore::~LocalStore()
{
    m_settings->sync();
}

std::optional<QString> LocalStore::text(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

bool LocalStore::flag(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    // INI files keep flags as the texts "true" and "false".
    return value.isValid() && value.toString() == QLatin1String("true");
}

bool LocalStore::contains(const QString &key) const
{
    return m_settings->contains(key);
}

void LocalStore::setText(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
}

void LocalStore::setFlag(const QString &key, bool value)
{
    m_settings->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void LocalStore::flush()
{
    m_settings->sync();
}
