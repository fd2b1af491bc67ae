# board, chips and bet lists: target_sources(gamescore PRIVATE ...)
target_sources(gamescore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/BetBoard.h ${CMAKE_CURRENT_LIST_DIR}/BetBoard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BetList.h ${CMAKE_CURRENT_LIST_DIR}/BetList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BetPosition.h ${CMAKE_CURRENT_LIST_DIR}/BetPosition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoardBalance.h ${CMAKE_CURRENT_LIST_DIR}/BoardBalance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BoardLayout.h ${CMAKE_CURRENT_LIST_DIR}/BoardLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CardRank.h
    ${CMAKE_CURRENT_LIST_DIR}/Chip.h
    ${CMAKE_CURRENT_LIST_DIR}/HistoryStrip.h ${CMAKE_CURRENT_LIST_DIR}/HistoryStrip.cpp
)
