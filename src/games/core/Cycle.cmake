# draw timer and draw cycle: target_sources(gamescore PRIVATE ...)
