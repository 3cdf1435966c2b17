# Sources that compile on their own in a unity build: a file-local name of theirs (in an anonymous
# namespace) is also defined by a neighbour in the same batch, or (the tests' main) the object must stay
# apart so that a program with a main of its own does not pull it in.
set(kivra_unity_alone
    platform/sheet/SheetPageSetup.cpp
    platform/ribbon/Tema.cpp
    platform/diagram/PageSettings.cpp
    documents/workflow/rules/SurecMotoru.cpp
    shell/TfrmKullanicilar.cpp
    organisation/TfrmDepartmanlar.cpp
    organisation/TfrmSurecSec.cpp
    organisation/TfrmYGG.cpp
    audits/TfrmTetkikPlanHazirla.cpp
    documents/workflow/TfrmRevizyonTalep.cpp
    documents/content/ExcelPenceresi.cpp
    tests/platform/ReportEngineTest.cpp
    tests/shell/ElYazimiGuncellemeTest.cpp
    tests/support/TestMain.cpp
    commercial/TfrmTalepler.cpp
    quality/TfrmKalCihazKarti.cpp
)
