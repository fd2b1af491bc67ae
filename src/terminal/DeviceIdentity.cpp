#include "terminal/DeviceIdentity.h"

#include "terminal/LocalStore.h"

#include <QDateTime>
#include <QRandomGenerator>

QString DeviceIdentity::load()
{
    LocalStore storeID(QStringLiteral("storeID"));
    if (storeID.text(QStringLiteral("loginStoreID")).value_or(QString()) == QLatin1String("true"))
        return storeID.text(QStringLiteral("store_id")).value_or(QString());
    const QString identity = make();
    storeID.setText(QStringLiteral("loginStoreID"), QStringLiteral("true"));
    storeID.setText(QStringLiteral("store_id"), identity);
    storeID.flush();
    return identity;
}

QString DeviceIdentity::make()
{
    QRandomGenerator *random = QRandomGenerator::system();
    const auto letter = [random] { return QChar(char16_t(u'a' + random->bounded(26))); };
    return letter() + QString::number(QDateTime::currentMSecsSinceEpoch()) + letter()
           + QString::number(random->bounded(1000));
}
