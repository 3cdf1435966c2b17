/*
 * Answers what the register needs to know about a content format or an editor mode, from fixed
 * data and without touching the database. The format questions all go through one lookup in a
 * static table, and an unknown code gets a neutral entry instead of an error. The mode questions
 * are separate and depend only on the number given.
 */
#include "DokumanFormati.h"

namespace dokuman
{

namespace
{
// Decodes the literal as UTF-8, which captions such as "Akış Diagramı" need to keep their Turkish
// letters.
QString s(const char* t)
{
    return QString::fromUtf8(t);
}
} // namespace

const QList<FormatBilgisi>& formatlar()
{
    // Built on the first call and kept, so references into it stay valid. Rows are filled by
    // position, so a field inserted in the middle of FormatBilgisi shifts everything after it. The
    // list text and the first-generation word are not interchangeable: code 1 is "Diagram" in
    // lists and "Flow" as the word, code 6 the reverse.
    static const QList<FormatBilgisi> liste{
        {Metin,
         s("Dokuman"),
         s("Dokuman"),
         s("Dokuman"),
         true,
         false,
         {s("DOKUMAN")},
         s("TEditForm1"),
         s("Dokuman"),
         s("TEditForm")},
        {AkisDiyagrami,
         s("Diagram"),
         s("Diagram"),
         s("Flow"),
         true,
         false,
         {s("DIAGRAM"), s("SETUP")},
         s("TFlowForm1"),
         s("Akış Diagramı"),
         s("TFlowForm")},
        {Resim,
         s("Resim"),
         s("Resim"),
         s("Resim"),
         true,
         false,
         {s("DIAGRAM")},
         s("TfrmFotoDokuman1"),
         s("Vektörel Dokuman"),
         s("TfrmFotoDokuman")},
        {Cad,
         s("Teknik"),
         s("Teknik"),
         s("CAD"),
         true,
         false,
         {s("DOKUMANYOLU")},
         s("TfrmCadDokuman1"),
         s("AutoCAD Dosyası(*.DWG)"),
         s("TfrmCadDokuman")},
        {Video,
         s("Video"),
         s("Video"),
         s("Video"),
         true,
         false,
         {s("DOKUMANYOLU"), s("VIDEOACIKLAMA")},
         s("TVideoForm"),
         s("Video Dokuman"),
         s("TfrmVideoLink")},
        {Tablo,
         s("Tablo"),
         s("Tablo"),
         s("Tablo"),
         true,
         false,
         {s("DIAGRAM"), s("SETUP")},
         s("TfrmExcel1"),
         s("Tablo Formatı"),
         s("TfrmExcel")},
        {BlokDiyagram,
         s("Flow"),
         s("Flow"),
         s("Diagram"),
         true,
         false,
         {s("DIAGRAM")},
         s("TfrmDiagramI1"),
         s("Diagram"),
         s("TfrmDiagram")},
        {Pdf,
         s("PDF"),
         s("PDF"),
         s("PDF"),
         true,
         false,
         {s("DIAGRAM")},
         s("TfrmPDF1"),
         s("PDF Dokuman"),
         s("TfrmPDF")},
        {SurecHaritasi,
         s("Süreç"),
         {},
         s("Süreç"),
         false,
         false,
         {s("SURECID")},
         s("TfrmFlowHyper"),
         s("Flow Form(Süreç Formu)"),
         s("TfrmFlowHyper")},
        {OleExcel, {}, s("OLE Excel"), {}, false, true, {}, s("TfrmOleForm"), s("OLE Tablo Form"), {}},
        {OleWord, {}, s("Ole Word"), {}, false, true, {}, s("TfrmOleWordForm"), s("OLE Dokuman"), {}},
        {Rapor, s("Rapor"), {}, s("Rapor"), false, false, {s("RAPORID")}, {}, {}, {}},
        {OlePowerPoint, {}, s("OLE P.Point"), {}, false, false, {}, {}, {}, {}},
    };
    return liste;
}

const FormatBilgisi& formatBilgisi(int kod)
{
    static const FormatBilgisi bos;
    for (const auto& f : formatlar())
        if (f.kod == kod) return f;
    // Code 99, for example, ends here: kod -1, empty texts and both flags false, so callers need
    // no null check.
    return bos;
}

QString formatMetni(int kod)
{
    // Known codes can give an empty text too: 9, 10 and 12 have no list text.
    return formatBilgisi(kod).listeMetni;
}

bool kontrolluFormat(int kod)
{
    // True for codes 0 to 7; the others, unknown ones included, give false.
    return formatBilgisi(kod).kontrollu;
}

QString editorKaynakTablosu(int girisModu)
{
    switch (girisModu) {
    case 1:  // new controlled document
    case 2:  // approval
    case 3:  // view
    case 8:  // free revision
    case 9:  // free new document
    case 11: // first generation: new
    case 21: // revise
    case 22: // view
    case 41: // edit in place
        return QStringLiteral("DOKUMANLAR");
    case 4: // revision request
    case 6: // revision approval
        return QStringLiteral("DOKUMANREVIZYON");
    case 7: // archived version
        return QStringLiteral("DOKUMANLREVIZE");
    case 23: // first-generation archived version
        return QStringLiteral("DOKUMANREVIZE");
    default:
        return {};
    }
}

bool editorSureceDevreder(int girisModu)
{
    // Modes 1 and 2 open DOKUMANLAR, 4 and 6 DOKUMANREVIZYON, the two tables the step dialogs
    // serve. A new free document (9) is not handed over.
    return girisModu == 1 || girisModu == 2 || girisModu == 4 || girisModu == 6;
}

} // namespace dokuman
