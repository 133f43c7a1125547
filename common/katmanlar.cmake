# The parts of the business records and utilities that stand above the database layer and the framework. Each
# folder is one library; its sources are the files of the folder.
function(pelorin_common_katmani ad klasor)
    file(GLOB kaynaklar CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/${klasor}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${klasor}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/${klasor}/*.qrc)
    if(NOT kaynaklar)
        set(kaynaklar ${CMAKE_CURRENT_SOURCE_DIR}/katmanlar_bos.cpp)
    endif()
    add_library(${ad} STATIC ${kaynaklar})
    target_include_directories(${ad} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${ad} PUBLIC ${ARGN})
endfunction()

# Small tools: file search, trace log.
pelorin_common_katmani(pelorin_araclar araclar pelorin_common Qt6::Core)
# XML writing with value tests, schema validation, XML Schema values, the XML data set.
pelorin_common_katmani(pelorin_xml xml pelorin_araclar pelorin_common Qt6::Core LibXml2::LibXml2)
# HTTP client set-up and JSON readers.
pelorin_common_katmani(pelorin_ag ag pelorin_common Qt6::Core Qt6::Network nlohmann_json::nlohmann_json)
# Code tables and lists of the tax, social-security and office vocabulary; addresses, users, small tables.
pelorin_common_katmani(pelorin_kodlar kodlar pelorin_xml pelorin_database pelorin_common Qt6::Core)
# The reference module, the current firm and its records, obligations, the tools facade.
pelorin_common_katmani(pelorin_referans referans pelorin_kodlar pelorin_xml pelorin_framework pelorin_database
    pelorin_common Qt6::Widgets)
# Loading the current firm and branch, the firm and branch records, obligations, file lists, the tools facade.
pelorin_common_katmani(pelorin_firma firma pelorin_referans pelorin_kodlar pelorin_xml pelorin_framework
    pelorin_database pelorin_common Qt6::Widgets)
# Central-bank exchange rates and their screen.
pelorin_common_katmani(pelorin_doviz doviz pelorin_firma pelorin_referans pelorin_ag pelorin_xml pelorin_framework
    pelorin_database pelorin_common Qt6::Widgets Qt6::Network)
