#include "terminal/LocalStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

QString LocalStore::folder()
{
    const QString overridden = qEnvironmentVariable("TRELWICK_CONFIG_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions OthersAny = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther;

// The stores hold the user name and the device identity: readable by the user alone. A file made empty before
// its first write keeps its mode through every write, which replaces the content but copies the mode; a file that
// an earlier terminal left readable by all is restricted at its next write.
void restrict(const QString &path)
{
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(OwnerOnly);
    } else if (QFile::permissions(path) & OthersAny) {
        QFile::setPermissions(path, OwnerOnly);
    }
}

} // namespace

LocalStore::LocalStore(const QString &name)
{
    const QString dir = folder();
    if (!QDir(dir).exists() && QDir().mkpath(dir))
        QFile::setPermissions(dir, OwnerOnly | QFile::ExeOwner);
    // The name is the terminal's own constant, never outside input, so it cannot leave the folder.
    m_settings = std::make_unique<QSettings>(QDir(dir).filePath(name + QStringLiteral(".ini")), QSettings::IniFormat);
}

LocalStore::~LocalStore()
{
    flush();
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
    m_changed = true;
}

void LocalStore::setFlag(const QString &key, bool value)
{
    m_settings->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
    m_changed = true;
}

void LocalStore::flush()
{
    // A store only read (the terminal's settings file) is left as it lies.
    if (m_changed)
        restrict(m_settings->fileName());
    m_settings->sync();
}
