# draw timer, draw cycle and wheel spin tests
terminal_add_test(DrawTimerTest SOURCES DrawTimerTest.cpp LIBS gamescore)
terminal_add_test(DrawCycleTest SOURCES DrawCycleTest.cpp CycleRecorder.h LIBS gamescore)
