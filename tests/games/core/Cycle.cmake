# cycle tests
