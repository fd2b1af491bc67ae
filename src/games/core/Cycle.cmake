# draw timer, draw schedule, draw cycle, the result and the latest results it carries, and the wheel spin
target_sources(gamescore PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CloseReason.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawPhase.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawHistory.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawResult.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawStep.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawTimer.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawSchedule.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawSchedule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawCycle.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawCycle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WheelSpin.h
    ${CMAKE_CURRENT_LIST_DIR}/WheelSpin.cpp
)
