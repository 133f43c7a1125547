# The structured bindings of tests/support/UyeGezgini.h: for each member count below its limit, a binding of that
# many names tied into a tuple. Generated into the build tree; a target that walks aggregates calls
# pelorin_uye_baglari(target).
set(pelorin_uye_baglari_klasoru ${CMAKE_CURRENT_BINARY_DIR}/uye_baglari)
set(metin "")
set(adlar "")
foreach(n RANGE 1 127)
    if(n EQUAL 1)
        set(adlar "u1")
    else()
        string(APPEND adlar ", u${n}")
        string(APPEND metin "else ")
    endif()
    string(APPEND metin "if constexpr (N == ${n}) {\n    auto &[${adlar}] = t;\n    return std::tie(${adlar});\n}\n")
endforeach()
file(CONFIGURE OUTPUT ${pelorin_uye_baglari_klasoru}/UyeBaglari.inc CONTENT "${metin}" @ONLY)

function(pelorin_uye_baglari hedef)
    target_include_directories(${hedef} PRIVATE ${pelorin_uye_baglari_klasoru})
endfunction()
