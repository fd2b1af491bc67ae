#pragma once

#include "print/PrinterModule.h"
#include "print/SystemPrinter.h"

#include <QObject>

// The print module: tickets printed on the system's default printer through Qt PrintSupport.
class SystemPrinterModule : public QObject, public PrinterModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrinterModule_iid)
    Q_INTERFACES(PrinterModule)
public:
    TicketPrinter &systemPrinter() override { return m_printer; }

private:
    SystemPrinter m_printer;
};
