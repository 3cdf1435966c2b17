/*
 * Fills the shell's registries with the document content windows: a factory for each editor name,
 * and rows for the form-code tree. icerikKaydet is the entry for the subsystem and runs
 * icerikPencereleriniKaydet before it adds its rows. That function first adds the windows that
 * have a class of their own. It then walks the document kinds of DokumanFormati and gives editor
 * names that are still free a general TfrmIcerikDosyasi. The order matters, because the second
 * pass asks the registry which names are already taken.
 */
#include "IcerikKayit.h"
#include "AkisPenceresi.h"
#include "BlokPenceresi.h"
#include "ExcelPenceresi.h"
#include "MetinPenceresi.h"
#include "OlePenceresi.h"
#include "PdfPenceresi.h"
#include "ResimPenceresi.h"
#include "SablonPenceresi.h"
#include "TfrmBagla.h"
#include "TfrmCadDokuman.h"
#include "TfrmCadDokuman1.h"
#include "TfrmFlowHyper.h"
#include "TfrmHyper.h"
#include "TfrmIcerikDosyasi.h"
#include "TfrmSablonAlani.h"
#include "VideoPenceresi.h"

#include "documents/workflow/rules/DokumanFormati.h"
#include "shell/AltSistemKaydi.h"

void icerikPencereleriniKaydet(FormRegistry& registry)
{
    // The lambda makes a new window at each call. A name added here that is also an editor name in
    // formatBilgisi keeps the loop below from putting its plain window under it.
    registry.add(QStringLiteral("TEditForm1"), [] { return new TEditForm1; });
    registry.add(QStringLiteral("TEditForm"), [] { return new TEditForm; });
    registry.add(QStringLiteral("TfrmBagla"), [] { return new TfrmBagla; });
    registry.add(QStringLiteral("TfrmHyper"), [] { return new TfrmHyper; });
    registry.add(QStringLiteral("TfrmDiagramLink"), [] { return new TfrmDiagramLink; });
    registry.add(QStringLiteral("TFlowForm1"), [] { return new TFlowForm1; });
    registry.add(QStringLiteral("TFlowForm"), [] { return new TFlowForm; });
    registry.add(QStringLiteral("TfrmDiagramI1"), [] { return new TfrmDiagramI1; });
    registry.add(QStringLiteral("TfrmDiagram"), [] { return new TfrmDiagram; });
    registry.add(QStringLiteral("TfrmFlowHyper"), [] { return new TfrmFlowHyper; });
    registry.add(QStringLiteral("TfrmSablon"), [] { return new TfrmSablon; });
    registry.add(QStringLiteral("TfrmSablonU"), [] { return new TfrmSablonU; });
    registry.add(QStringLiteral("TfrmSablonUu"), [] { return new TfrmSablonUu; });
    registry.add(QStringLiteral("TfrmSablonAlani"), [] { return new TfrmSablonAlani; });
    registry.add(QStringLiteral("TfrmSablonKopyala"), [] { return new TfrmSablonKopyala; });
    registry.add(QStringLiteral("TfrmPDF1"), [] { return new TfrmPDF1; });
    registry.add(QStringLiteral("TfrmPDF"), [] { return new TfrmPDF; });
    registry.add(QStringLiteral("TfrmFotoDokuman1"), [] { return new TfrmFotoDokuman1; });
    registry.add(QStringLiteral("TfrmFotoDokuman"), [] { return new TfrmFotoDokuman; });
    registry.add(QStringLiteral("TVideoForm"), [] { return new TVideoForm; });
    registry.add(QStringLiteral("TfrmVideoLink"), [] { return new TfrmVideoLink; });
    registry.add(QStringLiteral("TfrmCadDokuman1"), [] { return new TfrmCadDokuman1; });
    registry.add(QStringLiteral("TfrmCadDokuman"), [] { return new TfrmCadDokuman; });
    registry.add(QStringLiteral("TfrmExcel1"), [] { return new TfrmExcel1; });
    registry.add(QStringLiteral("TfrmExcel"), [] { return new TfrmExcel; });
    registry.add(QStringLiteral("TfrmOleForm"), [] { return new TfrmOleForm; });
    registry.add(QStringLiteral("TfrmOleWordForm"), [] { return new TfrmOleWordForm; });
    // Kinds whose own editor is not in the program yet: one plain content window under each editor's name,
    // both generations (the first generation opens them only to view).
    for (int kod = dokuman::AkisDiyagrami; kod <= dokuman::Pdf; ++kod) {
        // Both ends of the range are included, so the kinds from AkisDiyagrami to Pdf have to stay
        // consecutive numbers that formatBilgisi can answer.
        const auto& f = dokuman::formatBilgisi(kod);
        for (const QString& ad : {f.editor, f.ilkNesilEditor}) {
            // A kind may lack an editor in one of the generations; its name is then empty. When
            // several kinds share a name, the lowest kod gets it and the later ones are skipped
            // here.
            if (ad.isEmpty() || registry.contains(ad)) continue;
            // Copied so that the lambda holds its own title; the reference f ends with this pass
            // of the loop, long before a window is opened.
            const QString baslik = f.editorBaslik;
            // mid(1) drops the first letter of the name: TfrmExcel would be passed on as frmExcel.
            registry.add(ad, [kod, ad, baslik] { return new TfrmIcerikDosyasi(kod, ad.mid(1), baslik); });
        }
    }
}

void icerikKaydet(AltSistemKaydi& k)
{
    icerikPencereleriniKaydet(k.pencereler);

    // Windows opened by name, not by the dispatcher: their rows of the form-code tree.
    auto& t = k.formKodlari;
    // Rows and factories are not linked by this code: a new window needs its add line above, and a
    // row here if the tree is to show it.
    t.katalog(10023, "Flow Form(Süreç Formu)", 2910);
    t.katalog(10021, "Diagram", 1130);
    t.katalog(10022, "Akış Diagramı", 1130);
    t.katalog(10002, "Dokuman Bağlama", 1130);
    t.katalog(10010, "Diagram Bağlantısı", 1130);
    t.katalog(10011, "Dokuman Bağlantısı", 1130);
    t.katalog(10034, "Dokuman Editörü", 1130);
    t.katalog(10046, "Dokuman Şablonu", 1130);
    t.katalog(10038, "PDF Dokuman", 1130);
    t.katalog(10065, "Vektörel Dokuman", 1130);
    t.katalog(10016, "Tablo Formatı", 1130);
    t.katalog(27888, "OLE Dokuman", 1130);
}
