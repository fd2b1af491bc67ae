# board, chips and bet lists: target_sources(gamescore PRIVATE ...)
