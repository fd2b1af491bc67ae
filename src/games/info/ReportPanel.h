#pragma once

#include "games/info/ReportTotals.h"

#include <QGraphicsObject>

class ButtonItem;
class DateBox;
class ServerClient;
class TextItem;
struct AccountReply;
struct InfoPageConfig;
struct InfoPageContext;

// REPORT: the user's account totals between two days. Its reply is taken whatever screen is current.
class ReportPanel : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr qreal Width = 1180;
    static constexpr qreal Height = 576;

    ReportPanel(const InfoPageConfig &config, ServerClient &client, const InfoPageContext &context,
                QGraphicsItem *parent);

    void setUp();
    // The tab: both dates on today and the report asked for at once.
    void openTab();
    void viewPressed();
    void requestReport(const QString &fromDay, const QString &toDay);
    const ReportTotals &totals() const { return m_totals; }
    void clearTotals() { m_totals = {}; }
    void closePickers();
    QString message() const;

    QRectF boundingRect() const override { return QRectF(0, 0, Width, Height); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

Q_SIGNALS:
    // The report does not use the loading sign: a report request takes it away.
    void requestSent();

private:
    void takeReport(const AccountReply &reply);
    void emptyBlock();

    const InfoPageConfig &m_config;
    ServerClient &m_client;
    const InfoPageContext &m_context;
    DateBox *m_from;
    DateBox *m_to;
    ButtonItem *btn_view;
    TextItem *m_message;
    QGraphicsObject *datas;
    QList<TextItem *> m_values; // txt_frmDate, txt_toDate, txt_play, txt_win, txt_comm, txt_ntp, txt_opt
    ReportTotals m_totals;
    quint64 m_serial = 0;
};
