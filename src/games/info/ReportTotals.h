#pragma once

#include "utils/money/Money.h"

#include <QString>

// The last account report shown: its dates rewritten as DD/MM/YYYY and its points held to the hundredth.
struct ReportTotals
{
    QString report_fromDate;
    QString report_toDate;
    Money report_salePoint;
    Money report_winPoint;
    Money report_comnPoint;
    Money report_ntpPoint;
    Money report_optPoint;

    bool operator==(const ReportTotals &) const = default;
};
