/*
 * Shows the drawing a document row points to and, when that file is missing, a picture made from
 * the copy of its bytes in RESIM. icerikYukle builds the preview first, then tries the file, then
 * falls back on the preview. dosyaAc goes the other way: it checks and loads a chosen file before
 * it writes path and bytes to the row.
 */
#include "TfrmCadDokuman.h"

#include "documents/content/rules/CadYolu.h"
#include "platform/cad/DrawingView.h"
#include "shell/Dmo.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

using namespace kivra::cad;

TfrmCadDokuman::TfrmCadDokuman(QWidget* parent) : CadPenceresi(0, parent)
{
    // The windows that open it decide who may act on the row; only its position is kept, under 10004.
    setObjectName(QStringLiteral("TfrmCadDokuman"));
}

void TfrmCadDokuman::gosterilirken()
{
    Dmo->FormPosition(this, kKonumKodu);
    CadPenceresi::gosterilirken();
}

void TfrmCadDokuman::kapanirken()
{
    Dmo->FormPositionWrite(this, kKonumKodu);
    CadPenceresi::kapanirken();
}

void TfrmCadDokuman::icerikYukle()
{
    if (!kayitAcik()) { // no row: nothing is shown
        onizleme_ = QImage();
        gorunum()->setDrawing(std::make_shared<Drawing>());
        durumlariGuncelle();
        return;
    }
    acmaKlasoru = Dmo->Oturum.DOKUMANPATH;
    onizlemeYap();
    QString hata;
    const QString dosya =
        icerik::cadDosyasi(dtDokuman->text(QStringLiteral("DOKUMANYOLU")), acmaKlasoru, &hata);
    // A file that is not there leaves the view empty, without a message.
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile())
        ciziYukle(dosya);
    else if (!onizleme_.isNull()) {
        auto kopya = std::make_shared<Drawing>();
        kopya->picture = onizleme_;
        gorunum()->setDrawing(kopya);
        durumlariGuncelle();
    }
}

void TfrmCadDokuman::saltOkunurYap(bool salt)
{
    // Mode 22 keeps opening barred even when the row is writable; dosyaAc tests the same mode
    // itself.
    acmaIzni(!salt && GirisModu != 22);
}

void TfrmCadDokuman::onizlemeYap()
{
    onizleme_ = QImage();
    const QByteArray veri = dtDokuman->value(QStringLiteral("RESIM")).toByteArray();
    // The reader is chosen by the extension of the stored path, not by the bytes. An early return
    // leaves the preview null, which icerikYukle takes as nothing to fall back on.
    const DrawingType tur = drawingTypeForExtension(dtDokuman->text(QStringLiteral("DOKUMANYOLU")));
    if (veri.isEmpty() || tur == DrawingType::None) return;
    Drawing d;
    QString hata;
    bool tamam = false;
    if (tur == DrawingType::Dxf)
        tamam = readDxf(veri, d, &hata);
    else if (tur == DrawingType::Hpgl)
        tamam = readHpgl(veri, d, &hata);
    else if (tur == DrawingType::Svg)
        tamam = readSvg(veri, d, &hata);
    if (!tamam) return;
    const Scene s = buildScene(d, SceneOptions{});
    onizleme_ = QImage(800, 600, QImage::Format_RGB32);
    onizleme_.fill(Qt::white);
    QPainter p(&onizleme_);
    // Leaves a margin of 10 pixels on each side: 800 - 20 = 780 wide and 600 - 20 = 580 high.
    const QRectF hedef(10, 10, 780, 580);
    paintScene(p, s, centredTransform(s.extents, hedef, fitScale(hedef.size(), s.extents.size())),
               PaintOptions{});
}

bool TfrmCadDokuman::dosyaAc(const QString& yol)
{
    if (!kayitAcik() || dtDokuman->isReadOnly() || GirisModu == 22) return false;
    const QString tam = QFileInfo(yol).absoluteFilePath();
    QString hata;
    if (!icerik::cadYoluSigar(tam, &hata)) {
        Dmo->ui().error(hata);
        return false;
    }
    QFile f(tam);
    if (!f.open(QIODevice::ReadOnly)) {
        Dmo->ui().error(QStringLiteral("Dosya açılamadı: %1").arg(tam));
        return false;
    }
    // The bytes are held for RESIM but stored only after the drawing has loaded, so a file that
    // fails to load leaves the row as it was.
    const QByteArray bytes = f.readAll();
    if (!ciziYukle(tam)) return false;
    // The path and a copy of the file, in one post.
    if (!icerikKaydet({{QStringLiteral("DOKUMANYOLU"), tam}, {QStringLiteral("RESIM"), bytes}})) return false;
    // onizlemeYap reads path and bytes from the row, so the refresh has to come first.
    dtDokuman->refresh();
    onizlemeYap();
    return true;
}
