/*
 * Decision tables for the content editors: from the opening mode, the format code and the link
 * text they work out the source table, the right to edit, the starting content, the closing
 * behaviour and the target of a link. The functions keep no state and open no window; they return
 * values for the caller to act on. baglantiHedefi is the general rule for links, and the two
 * first-generation variants call it first and then alter its answer for certain formats, so a
 * change there reaches them too.
 */
#include "EditorProtokolu.h"

#include "documents/workflow/rules/DokumanFormati.h"

namespace icerik
{

QString kaynakTablo(int girisModu)
{
    if (girisModu >= 111 && girisModu <= 113) return QStringLiteral("TASLAKDOKUMANLAR");
    return dokuman::editorKaynakTablosu(girisModu);
}

bool saltOkunur(int girisModu)
{
    // Modes not listed here count as editable, unknown ones included; of the drafts only 113 is
    // read-only.
    return girisModu == 3 || girisModu == 7 || girisModu == 22 || girisModu == 23 || girisModu == 113;
}

bool ikinciNesil(int girisModu)
{
    return (girisModu >= 1 && girisModu <= 9) || (girisModu >= 111 && girisModu <= 113);
}

BaslangicIcerigi baslangicIcerigi(int girisModu)
{
    switch (girisModu) {
    case 1:
        return BaslangicIcerigi::VaryasyonSayfasi;
    case 4:
        return BaslangicIcerigi::VaryasyonAltBilgisi;
    case 9:
        return BaslangicIcerigi::TipSayfasi;
    default:
        return BaslangicIcerigi::Yok;
    }
}

Kapanis kapanis(int girisModu)
{
    switch (girisModu) {
    case 1:
    case 2:
    case 4:
    case 6:
        return Kapanis::AdimDiyalogu;
    case 8:
    case 9:
        return Kapanis::KaydetSerbest;
    case 11:
    case 21:
        return Kapanis::KaydetBildir;
    case 41:
        return Kapanis::KaydetMesaj;
    case 111:
    case 112:
        return Kapanis::Taslak;
    case 113:
        return Kapanis::TaslakGorus;
    // Modes not listed close without writing, so a new mode that has to store needs a case of its
    // own.
    default:
        return Kapanis::Kapat;
    }
}

AdimKarari adimKarari(int girisModu, int format, const dokuman::DevirSonucu& sonuc)
{
    // Confirmation is tested first and wins for every format: the editor closes and does not
    // store. A text in mode 2 therefore gets {true, true} only when the dialog was not confirmed.
    if (sonuc.onaylandi) return {true, false};
    if (girisModu == 2 && format == dokuman::Metin) return {true, true};
    // A picture, a video, a workbook or a block diagram keeps what the user changed even when the dialog
    // was not confirmed.
    if (format == dokuman::Resim || format == dokuman::Video || format == dokuman::Tablo ||
        format == dokuman::BlokDiyagram)
        return {false, true};
    // The rest, such as a PDF or a text in mode 1, stays open and stores nothing.
    return {false, false};
}

QString dagitimSorusu(int girisModu)
{
    switch (girisModu) {
    case 8:
        return QStringLiteral("Serbest Yapılan Revizyon Dokuman Bilgilendirme Matrsindeki İlgili Kişilere "
                              "Bilgilendirilsin mi...?");
    case 9:
        return QStringLiteral("Serbest Hazırlanan Dokuman Bilgilendirme Matrsindeki İlgili Kişilere "
                              "Bilgilendirilsin mi...?");
    case 11:
        return QStringLiteral("Yeni Dokuman Yayınlanmaktadır....Bu Dokuman İlgili Kişilere "
                              "Bilgilendirilmesini/Dağıtılmasını İstiyormusunuz...?");
    case 21:
        return QStringLiteral("Dokuman Revize Edilmiştir...Bu Dokuman İlgili Kişilere "
                              "Bilgilendirilmesini/Dağıtılmasını İstiyormusunuz...?");
    default:
        return {};
    }
}

BaglantiHedefi baglantiHedefi(const QString& metin, const QString& dformat)
{
    BaglantiHedefi h;
    if (metin.startsWith(QStringLiteral("?*?"))) {
        bool ok = false;
        // mid(3) drops the prefix: "?*? 45" gives form code 45, "?*?abc" gives GecersizSayi, and
        // "?*?0" stays at Hicbiri. dformat plays no part in this branch.
        const int kod = metin.mid(3).trimmed().toInt(&ok);
        if (!ok) {
            h.tur = BaglantiHedefi::GecersizSayi;
        } else if (kod != 0) {
            h.tur = BaglantiHedefi::FormKodu;
            h.formKodu = kod;
        }
        return h;
    }
    const QString bicim = dformat.trimmed();
    if (bicim.isEmpty()) {
        bool ok = false;
        // Without a format the text can only be a form code: "45" leads to form 45, while "PR-01"
        // or an empty text gives GecersizSayi.
        const int kod = metin.trimmed().toInt(&ok);
        if (!ok)
            h.tur = BaglantiHedefi::GecersizSayi;
        else if (kod != 0) {
            h.tur = BaglantiHedefi::FormKodu;
            h.formKodu = kod;
        }
        return h;
    }
    // Sets the viewer fields together, so a case cannot forget one. id and kod tell the caller
    // which keys to hand to the window; the process map takes both.
    auto pencere = [&h](const char* ad, int mod, bool id, bool kod) {
        h.tur = BaglantiHedefi::Goruntuleyici;
        h.pencere = QString::fromLatin1(ad);
        h.girisModu = mod;
        h.kayitIdIle = id;
        h.dokumanKoduIle = kod;
    };
    switch (bicim.toInt()) {
    case dokuman::Metin:
        pencere("TfrmHyper", 0, false, true);
        break;
    case dokuman::AkisDiyagrami:
        pencere("TFlowForm", 22, true, false);
        break;
    case dokuman::Resim:
        pencere("TfrmFotoDokuman", 22, true, false);
        break;
    case dokuman::Video:
        pencere("TfrmVideoLink", 22, true, false);
        break;
    case dokuman::Tablo:
        pencere("TfrmExcel", 22, true, false);
        break;
    case dokuman::BlokDiyagram:
        pencere("TfrmDiagramLink", 0, false, true);
        break;
    case dokuman::Pdf:
        pencere("TfrmPDF", 22, true, false);
        break;
    case dokuman::SurecHaritasi:
        pencere("TfrmFlowHyper", 11, true, true);
        break;
    case dokuman::Rapor:
        h.tur = BaglantiHedefi::Rapor;
        break;
    default: // a CAD drawing and the kinds without a viewer open nothing
        break;
    }
    return h;
}

BaglantiHedefi ilkNesilBaglantiHedefi(const QString& metin, const QString& dformat, bool blokDiyagram)
{
    BaglantiHedefi h = baglantiHedefi(metin, dformat);
    // Form codes, invalid numbers and reports are final here; only viewers and empty targets go
    // on.
    if (h.tur != BaglantiHedefi::Goruntuleyici && h.tur != BaglantiHedefi::Hicbiri) return h;
    // A zero form code arrives here as Hicbiri. It has to leave before the switch, or "?*?0"
    // together with the format of a flow chart would open a viewer.
    if (metin.startsWith(QStringLiteral("?*?")) || dformat.trimmed().isEmpty()) return h;
    auto pencere = [&h](const char* ad, int mod, bool id, bool kod) {
        h = BaglantiHedefi{};
        h.tur = BaglantiHedefi::Goruntuleyici;
        h.pencere = QString::fromLatin1(ad);
        h.girisModu = mod;
        h.kayitIdIle = id;
        h.dokumanKoduIle = kod;
    };
    switch (dformat.trimmed().toInt()) {
    case dokuman::AkisDiyagrami: // word "Flow"
        pencere("TfrmFlowHyper", 22, true, false);
        break;
    case dokuman::BlokDiyagram: // word "Diagram"
        pencere("TfrmDiagramLink", 0, false, true);
        break;
    case dokuman::SurecHaritasi:
        // From a block diagram the process opens in mode 11 with both keys, from elsewhere in mode
        // 22 by ID alone.
        if (blokDiyagram)
            pencere("TfrmFlowHyper", 11, true, true);
        else
            pencere("TfrmFlowHyper", 22, true, false);
        break;
    case dokuman::Video:
    case dokuman::Tablo:
        // A fresh target has the type Hicbiri, which discards the viewer that the general rule
        // chose.
        h = BaglantiHedefi{};
        break;
    default:
        break;
    }
    return h;
}

BaglantiHedefi metinIlkNesilBaglantiHedefi(const QString& metin, const QString& dformat)
{
    BaglantiHedefi h = baglantiHedefi(metin, dformat);
    // Both outcomes of reading the text as a number become an empty target, so this window reports
    // no invalid number either.
    if (h.tur == BaglantiHedefi::FormKodu || h.tur == BaglantiHedefi::GecersizSayi) return BaglantiHedefi{};
    switch (dformat.trimmed().toInt()) {
    case dokuman::Video:
    case dokuman::Tablo:
        return BaglantiHedefi{};
    case dokuman::SurecHaritasi:
        // The window name and the lookup by ID stay as the general rule set them; only the mode
        // changes from 11 to 22 and the document code is no longer passed.
        h.girisModu = 22;
        h.dokumanKoduIle = false;
        break;
    default:
        break;
    }
    // Other formats keep the general answer, so a flow chart still opens TFlowForm in mode 22.
    return h;
}

} // namespace icerik
