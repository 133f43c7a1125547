// The Turkish letter tests are in test_harf.cpp.
