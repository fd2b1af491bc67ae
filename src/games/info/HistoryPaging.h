#pragma once

// The history's paging state as the server last reported it. The next page is offered only while there is one
// and the server said the current one is full: a short page means there is nothing beyond it, whatever
// total_pages claims.
struct HistoryPaging
{
    static constexpr int HISTORY_PAGE_SIZE = 50;

    int cur_page_num = 1;
    int total_page_num = 1;
    int total_summary_act = 1;

    bool nextOffered() const { return cur_page_num < total_page_num && total_summary_act >= HISTORY_PAGE_SIZE; }
    bool previousOffered() const { return cur_page_num > 1; }
    void reset()
    {
        cur_page_num = 1;
        total_page_num = 1;
    }
};
