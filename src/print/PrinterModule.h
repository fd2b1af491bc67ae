#pragma once

#include <QtPlugin>

class TicketPrinter;

// The print module's entry. The module is the terminal's one user of Qt PrintSupport and the CUPS client, a plugin
// loaded when the first ticket is printed: the program starts without them and the network and security libraries
// the CUPS client pulls in, which its first frame does not need.
class PrinterModule
{
public:
    virtual ~PrinterModule() = default;
    // The system's default printer; it lives as long as the module, which stays loaded until the program ends.
    virtual TicketPrinter &systemPrinter() = 0;
};

#define PrinterModule_iid "trelwick.terminal.PrinterModule/1"
Q_DECLARE_INTERFACE(PrinterModule, PrinterModule_iid)
