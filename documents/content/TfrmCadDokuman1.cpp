/*
 * Shows and replaces the technical drawing of a document, of which this window saves just the
 * path. icerikYukle loads the stored drawing except in modes 1, 8 and 9, while dosyaAc loads a
 * chosen file and then saves its path. Both lean on the base window for the loading itself.
 */
#include "TfrmCadDokuman1.h"

#include "documents/content/rules/CadYolu.h"
#include "platform/cad/DrawingView.h"
#include "shell/Dmo.h"

#include <QFileInfo>

TfrmCadDokuman1::TfrmCadDokuman1(QWidget* parent) : CadPenceresi(0, parent)
{
    setObjectName(QStringLiteral("TfrmCadDokuman1"));
}

void TfrmCadDokuman1::icerikYukle()
{
    acmaKlasoru = Dmo->Oturum.DOKUMANPATH;
    // New documents start without a drawing; the others show the stored one.
    if (GirisModu == 1 || GirisModu == 8 || GirisModu == 9) return;
    QString hata;
    const QString dosya =
        icerik::cadDosyasi(dtDokuman->text(QStringLiteral("DOKUMANYOLU")), acmaKlasoru, &hata);
    if (!hata.isEmpty()) {
        Dmo->ui().error(hata);
        return;
    }
    if (!dosya.isEmpty()) ciziYukle(dosya);
}

void TfrmCadDokuman1::saltOkunurYap(bool salt)
{
    acmaIzni(!salt);
}

bool TfrmCadDokuman1::dosyaAc(const QString& yol)
{
    if (!kayitAcik() || dtDokuman->isReadOnly()) return false;
    const QString tam = QFileInfo(yol).absoluteFilePath();
    QString hata;
    if (!icerik::cadYoluSigar(tam, &hata)) {
        Dmo->ui().error(hata);
        return false;
    }
    // Reached after the row and path checks, so a refused path returns before kapat() runs.
    kapat();
    if (!ciziYukle(tam)) return false;
    // The path is stored at once; the step dialog finds it there.
    if (!icerikKaydet({{QStringLiteral("DOKUMANYOLU"), tam}})) return false;
    dtDokuman->refresh();
    return true;
}
