target_link_libraries(modules_tests PRIVATE zentrova_host)
target_sources(modules_tests PRIVATE engine/AllocationTrap.cpp)
add_dependencies(modules_tests zentrova_modules zentrova-host)

# A module has a JUCE of its own, whose failed assertions and leak reports only reach the error stream.
set_tests_properties(modules PROPERTIES FAIL_REGULAR_EXPRESSION "JUCE Assertion failure")
