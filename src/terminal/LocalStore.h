#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// One named key-value store of the terminal (toggleBtns, loginDatas, storeID), kept as an INI file in the
// user's configuration folder, readable and writable by the user alone. Changes are made in memory; flush() writes
// them, and whatever is left is written when the store closes. A store that cannot be opened or written is not
// reported: the terminal goes on with what it holds in memory.
class LocalStore
{
public:
    explicit LocalStore(const QString &name);
    ~LocalStore();
    LocalStore(const LocalStore &) = delete;
    LocalStore &operator=(const LocalStore &) = delete;

    // The folder all stores live in; TRELWICK_CONFIG_DIR overrides it (tests, several terminals on one machine).
    static QString folder();

    std::optional<QString> text(const QString &key) const;
    // A missing key, or one that does not hold a flag, reads as false.
    bool flag(const QString &key) const;
    bool contains(const QString &key) const;
    void setText(const QString &key, const QString &value);
    void setFlag(const QString &key, bool value);
    void flush();

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_changed = false; // something was set: the file is the terminal's to write
};
