# board tests
terminal_add_test(BetBoardTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/BetBoardTest.cpp LIBS gamescore)
terminal_add_test(BoardStakesTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/BoardStakesTest.cpp LIBS gamescore)
terminal_add_test(BetListTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/BetListTest.cpp LIBS gamescore)
terminal_add_test(HistoryStripTest SOURCES ${CMAKE_CURRENT_LIST_DIR}/HistoryStripTest.cpp LIBS gamescore)
