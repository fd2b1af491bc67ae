/*
 * Turns dates, results and bonuses into the page's display strings without keeping any state. Both
 * result functions choose the name by the config's resultText and use bonusSuffix for the bonus,
 * and a missing value comes back as an empty string.
 */
#include "games/info/InfoTexts.h"

#include "terminal/server/ReplyReader.h"

QString InfoTexts::dayText(const QDate &day)
{
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString InfoTexts::bonusSuffix(double bonus)
{
    // Written as a negation so that NaN, for which bonus > 1 is false, gives no suffix either.
    if (!(bonus > 1))
        return {};
    return QStringLiteral(" - ") + ReplyReader::plainNumber(bonus) + QLatin1Char('X');
}

QString InfoTexts::positionName(const InfoPageConfig &config, int index)
{
    if (index < 0 || index >= config.positionNames.size())
        return {};
    return config.positionNames.at(index);
}

QString InfoTexts::resultRowText(const InfoPageConfig &config, std::optional<int> result, double bonus)
{
    if (!result)
        return {};
    switch (config.resultText) {
    case InfoPageConfig::ResultText::CardName:
        return positionName(config, *result) + bonusSuffix(bonus);
    case InfoPageConfig::ResultText::TwoDigits:
        // Pads in base 10: 7 becomes "07" and 42 stays "42".
        return QStringLiteral("%1").arg(*result, 2, 10, QLatin1Char('0')) + bonusSuffix(bonus);
    case InfoPageConfig::ResultText::AsSent:
        return QString::number(*result) + bonusSuffix(bonus);
    }
    return {};
}

QString InfoTexts::historyResultText(const InfoPageConfig &config, std::optional<int> result, double bonus,
                                     const QString &asSent)
{
    if (!result)
        return {};
    QString name;
    if (config.resultText == InfoPageConfig::ResultText::CardName)
        name = positionName(config, *result);
    else
        name = asSent.isEmpty() ? QString::number(*result) : asSent;
    // A result sent as "07" reads "07 - 2X" with bonus 2 and "07 - N" with bonus 1.
    return name + (bonus > 1 ? bonusSuffix(bonus) : QStringLiteral(" - N"));
}
