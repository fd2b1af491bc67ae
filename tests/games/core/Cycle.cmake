# draw timer, draw cycle and wheel spin tests
terminal_add_test(DrawTimerTest SOURCES DrawTimerTest.cpp LIBS gamescore)
# The cycle runs over the four games' own schedules.
terminal_add_test(DrawCycleTest SOURCES DrawCycleTest.cpp CycleRecorder.h
    LIBS gamescore card12rules card16rules doubleChrules singleChrules)
