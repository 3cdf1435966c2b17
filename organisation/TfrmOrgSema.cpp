/*
 * Draws the organisation chart as a tree, shows the details of the selected section beside it and,
 * in edit mode, lets the user change both. dtOrg holds the sections and semayiDoldur turns its
 * rows into tree nodes; after a change the data is read again and the tree rebuilt from it, so the
 * tree is never the source of the data. Adding, renaming, moving and deleting go through
 * kurallar_, while the description and the dialog's fields are posted through dtOrg. The selected
 * ID links the tree, the dataset row and the side panel. Print settings live in a separate one-row
 * dataset.
 */
#include "TfrmOrgSema.h"
#include "TfrmOrgBolumEkle.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/diagram/PageSetupDialog.h"
#include "platform/diagram/TreeDiagram.h"
#include "platform/widgets/DataGrid.h"
#include "shell/Dmo.h"
#include "shell/FormRegistry.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QSqlQuery>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using kivra::db::DataSet;

namespace
{
// The left join keeps sections without a department in the chart. BIRIMTANIMI and
// DEPARTMENTDESCRIPTION are there for the node labels and are not written back. Callers append
// their own ORDER BY or WHERE, so the text must end after the join.
const QString kSecim = QStringLiteral(
    "SELECT O.ID, O.PARENTID, O.ORDIR, O.NAME, O.SICILNO, O.ADI, O.SOYADI, O.VEKALETEN, O.DEPARTMANKODU, "
    "O.GOREVTANIMNO, O.TIP, O.RENK, O.GENISLIK, O.YUKSEKLIK, O.RESIM, O.ORGID, O.ACIKLAMA, D.BIRIMTANIMI, "
    "D.DEPARTMENTDESCRIPTION FROM ORGANIGRAM O LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = O.DEPARTMANKODU");

// Lets a click anywhere on the button open the menu. The tool button exists only once the action
// is on the bar, so the action has to be added first.
void acilirYap(QToolBar* bar, QAction* action, QMenu* menu)
{
    action->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        b->setPopupMode(QToolButton::InstantPopup);
}
} // namespace

TfrmOrgSema::TfrmOrgSema(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmOrgSema"));
    setWindowTitle(QStringLiteral("Organizasyon Şeması"));

    dtOrg = new DataSet(this);
    dtOrg->setSelectSql(kSecim + QStringLiteral(" ORDER BY O.ID"));
    dtOrg->setRefreshSql(kSecim + QStringLiteral(" WHERE O.ID = :ID"));
    // PARENTID and ORDIR are missing here on purpose of the split in duties: a section's place in
    // the tree is changed through kurallar_, so a value set for them on dtOrg would not reach the
    // table.
    dtOrg->setUpdateSql(QStringLiteral(
        "UPDATE ORGANIGRAM SET NAME = :NAME, SICILNO = :SICILNO, ADI = :ADI, SOYADI = :SOYADI, "
        "DEPARTMANKODU = :DEPARTMANKODU, GOREVTANIMNO = :GOREVTANIMNO, TIP = :TIP, RENK = :RENK, GENISLIK = "
        ":GENISLIK, "
        "YUKSEKLIK = :YUKSEKLIK, ORGID = :ORGID, ACIKLAMA = :ACIKLAMA WHERE ID = :OLD_ID"));
    dtPrint = new DataSet(this);
    // One row serves the chart's printouts; should there be more, the one with the lowest ID is
    // used.
    dtPrint->setSelectSql(QStringLiteral("SELECT ID, ORGPRINT FROM ORGPRINT ORDER BY ID ROWS 1"));
    dtPrint->setUpdateTable(QStringLiteral("ORGPRINT"), {QStringLiteral("ID")});
    dtPrint->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ORGPRINT_ID"));
    // The page settings of the printout are kept by whoever prints, in either mode.
    dtPrint->setGuard([](DataSet::Operation) { return true; });

    // Menus.
    auto* cubuk = new QMenuBar(this);
    auto* dosya = cubuk->addMenu(QStringLiteral("Dosya"));
    dosya->addAction(QStringLiteral("Yazdır"), this, [this] { yazdir(); });
    dosya->addAction(QStringLiteral("Çıkış"));
    auto* gorunum = cubuk->addMenu(QStringLiteral("Görünüm"));
    acBuyuk = gorunum->addAction(QStringLiteral("Büyük"));
    acDondur = gorunum->addAction(QStringLiteral("Döndür"));
    acHareket = gorunum->addAction(QStringLiteral("Hareketlendir"));
    ac3Boyut = gorunum->addAction(QStringLiteral("3 Boyut"));
    for (auto* a : {acBuyuk, acDondur, acHareket, ac3Boyut}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    gorunum->addSeparator();
    gorunum->addAction(QStringLiteral("Tüm Bölümleri Göster"), this, [this] { sema->expandAll(); });
    gorunum->addAction(QStringLiteral("Bölümleri Kapa"), this, [this] { sema->collapseAll(); });
    layout()->setMenuBar(cubuk);

    // Toolbar.
    auto* yazici = dugmeEkle(QStringLiteral("Yazıcı"), style()->standardIcon(QStyle::SP_FileDialogListView));
    auto* yaziciMenu = new QMenu(this);
    yaziciMenu->addAction(QStringLiteral("Yazdır"), this, [this] { yazdir(); });
    yaziciMenu->addAction(QStringLiteral("Rapor Tasarım"), this, &TfrmOrgSema::sayfaTasarimi);
    acilirYap(araCubugu(), yazici, yaziciMenu);
    connect(dugmeEkle(QStringLiteral("Ara ve Bul"), style()->standardIcon(QStyle::SP_FileDialogContentsView)),
            &QAction::triggered, this, &TfrmOrgSema::araVeBul);
    auto* secenek =
        dugmeEkle(QStringLiteral("Seçenekler"), style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* secenekMenu = new QMenu(this);
    auto* grup = new QActionGroup(this);
    // A doubled ampersand in a menu text shows as a single one; alone it would mark a shortcut
    // key.
    const QList<QPair<const char*, org::EtiketModu>> modlar = {
        {"Ünvana Göre", org::EtiketModu::Unvan},
        {"Ünvana&&Sorumluya Göre", org::EtiketModu::UnvanSorumlu},
        {"Sorumluya Göre", org::EtiketModu::Sorumlu},
        {"Birime Göre", org::EtiketModu::Birim},
        {"Decription of Departement", org::EtiketModu::DepartmanAciklama},
        {"Sicil No&& Birime Göre", org::EtiketModu::SicilBirim},
        {"Personel No&&Description of Departement", org::EtiketModu::PersonelDepartman}};
    for (const auto& m : modlar) {
        auto* a = secenekMenu->addAction(QString::fromUtf8(m.first));
        a->setCheckable(true);
        a->setChecked(m.second == org::EtiketModu::Unvan);
        // The action group makes the label modes exclude each other, so choosing one clears the
        // mark of the one before.
        grup->addAction(a);
        const org::EtiketModu mod = m.second;
        connect(a, &QAction::triggered, this, [this, mod] { setEtiketModu(mod); });
    }
    secenekMenu->addSeparator();
    // Triggers the checkable menu action instead of calling the chart, so that the check mark and
    // the drawing stay in step.
    secenekMenu->addAction(QStringLiteral("Organizasyon Çevir"), this, [this] { acDondur->trigger(); });
    acilirYap(araCubugu(), secenek, secenekMenu);
    acDuzenleme = dugmeEkle(QStringLiteral("Organizasyon Düzenleme"),
                            style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    mnDuzenleme = new QMenu(this);
    mnDuzenleme->addAction(QStringLiteral("Bölüm Ekle"), this, [this] { bolumEkle(false); });
    mnDuzenleme->addAction(QStringLiteral("Alt Bölüm Ekle"), this, [this] { bolumEkle(true); });
    mnDuzenleme->addAction(QStringLiteral("Bölüm Düzenle"), this, &TfrmOrgSema::bolumDuzenle);
    mnDuzenleme->addAction(QStringLiteral("Bölüm Sil"), this, &TfrmOrgSema::bolumSil);
    mnDuzenleme->addAction(QStringLiteral("Organizasyon Şemasını Dokumanlar Listesine Ekle"), this,
                           &TfrmOrgSema::dokumanlaraEkle);
    acilirYap(araCubugu(), acDuzenleme, mnDuzenleme);
    connect(dugmeEkle(QStringLiteral("Tüm Organizasyon"), style()->standardIcon(QStyle::SP_ArrowDown)),
            &QAction::triggered, this, [this] { sema->expandAll(); });
    connect(dugmeEkle(QStringLiteral("Bölümleri Kapat"), style()->standardIcon(QStyle::SP_ArrowUp)),
            &QAction::triggered, this, [this] { sema->collapseAll(); });

    // Chart and side panel.
    auto* bolme = new QSplitter(Qt::Horizontal, this);
    sema = new kivra::diagram::TreeDiagram(bolme);
    auto* panel = new QWidget(bolme);
    auto* pl = new QVBoxLayout(panel);
    pl->addWidget(kalinBaslik(QStringLiteral("Personel Bilgileri"), panel));
    auto* form = new QFormLayout;
    lbPozisyon = new QLabel(panel);
    lbSicilNo = new QLabel(panel);
    lbAdi = new QLabel(panel);
    lbSoyadi = new QLabel(panel);
    lbGorevNo = new QLabel(panel);
    for (auto* l : {lbPozisyon, lbSicilNo, lbAdi, lbSoyadi, lbGorevNo}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setMinimumWidth(150);
    }
    lbPozisyon->setWordWrap(true);
    form->addRow(QStringLiteral("Pozizyon"), lbPozisyon);
    form->addRow(QStringLiteral("Sicil No"), lbSicilNo);
    form->addRow(QStringLiteral("Adı"), lbAdi);
    form->addRow(QStringLiteral("Soyadı"), lbSoyadi);
    form->addRow(QStringLiteral("Görev No"), lbGorevNo);
    pl->addLayout(form);
    lbFoto = new QLabel(panel);
    lbFoto->setFixedSize(120, 140);
    lbFoto->setFrameShape(QFrame::StyledPanel);
    lbFoto->setAlignment(Qt::AlignCenter);
    pl->addWidget(lbFoto, 0, Qt::AlignHCenter);
    pl->addWidget(new QLabel(QStringLiteral("Açıklama"), panel));
    mmAciklama = new QPlainTextEdit(panel);
    pl->addWidget(mmAciklama, 1);
    btnGorevTanimi = new QPushButton(QStringLiteral("Görev Tanımı Dokumanı"), panel);
    pl->addWidget(btnGorevTanimi);
    bolme->setStretchFactor(0, 1);
    bolme->setSizes({900, 250});
    govde()->addWidget(bolme, 1);

    connect(sema, &kivra::diagram::TreeDiagram::currentChanged, this, &TfrmOrgSema::guncelDegisti);
    connect(sema, &kivra::diagram::TreeDiagram::textEdited, this, &TfrmOrgSema::adDegisti);
    connect(sema, &kivra::diagram::TreeDiagram::reparentRequested, this, &TfrmOrgSema::tasimaIstendi);
    // Inserting from within the chart acts like "Bölüm Ekle": the new section goes before the
    // current one, not below it.
    connect(sema, &kivra::diagram::TreeDiagram::insertRequested, this, [this] { bolumEkle(false); });
    connect(sema, &kivra::diagram::TreeDiagram::deleteRequested, this, &TfrmOrgSema::bolumSil);
    connect(btnGorevTanimi, &QPushButton::clicked, this, &TfrmOrgSema::gorevTanimiAc);
    connect(acBuyuk, &QAction::toggled, sema, &kivra::diagram::TreeDiagram::setFitToWindow);
    connect(acDondur, &QAction::toggled, sema, &kivra::diagram::TreeDiagram::setRotated);
    connect(acHareket, &QAction::toggled, sema, &kivra::diagram::TreeDiagram::setAnimated);
    connect(ac3Boyut, &QAction::toggled, sema, &kivra::diagram::TreeDiagram::setFrame3D);
    // The menu actions were checked before their signals were connected, so the chart has not
    // heard of these states and is told directly.
    sema->setFitToWindow(true);
    sema->setRotated(true);
    sema->setAnimated(true);
    resize(1200, 700);
}

void TfrmOrgSema::gosterilirken()
{
    // Any other GirisModu leaves the mode as it was.
    if (GirisModu == Goruntule)
        duzenleme_ = false;
    else if (GirisModu == Duzenleme)
        duzenleme_ = true;
    // Rights are read at each showing and kept for the checks in islemeIzinVar. Viewing needs no
    // editing rights, so they are left at their defaults.
    duzenlemeYetkisi_ = duzenleme_ ? Dmo->YetkiOku(DuzenlemeKodu) : Yetki{};
    dtOrg->setReadOnly(!duzenleme_);
    acDuzenleme->setVisible(duzenleme_);
    mmAciklama->setReadOnly(!duzenleme_);
    sema->setEditable(duzenleme_);
    setWhatsThis(QString::number(duzenleme_ ? 5700 : 5600));

    dtPrint->open();
    // Makes sure the settings row exists, so that ayarlariSakla normally finds one to edit.
    if (dtPrint->isEmpty() && dtPrint->append()) kivra::db::postAlone(dtPrint);
    ayarlar_ =
        kivra::diagram::PageSettings::fromBytes(dtPrint->value(QStringLiteral("ORGPRINT")).toByteArray());
    dtOrg->open();
    semayiDoldur();
    sema->expandAll();
    // Called directly so that the side panel is filled even if the chart did not announce a new
    // selection.
    guncelDegisti(sema->currentId());
}

// Rebuilds the nodes from the loaded rows of dtOrg without querying the database or moving its
// current row. Callers that want to keep a selection set the ID again afterwards.
void TfrmOrgSema::semayiDoldur()
{
    QVector<kivra::diagram::TreeNode> dugumler;
    dugumler.reserve(dtOrg->rowCount());
    const QSizeF varsayilan(kivra::diagram::TreeDiagram::DefaultWidth,
                            kivra::diagram::TreeDiagram::DefaultHeight);
    auto f = [this](const char* ad) { return dtOrg->fieldIndex(QString::fromLatin1(ad)); };
    // The column positions are looked up once, before the loop, and not by name for each cell.
    const int cId = f("ID"), cUst = f("PARENTID"), cSira = f("ORDIR"), cAd = f("NAME"), cSicil = f("SICILNO"),
              cAdi = f("ADI"), cSoyadi = f("SOYADI"), cVek = f("VEKALETEN"), cTip = f("TIP"),
              cRenk = f("RENK"), cGen = f("GENISLIK"), cYuk = f("YUKSEKLIK"), cResim = f("RESIM"),
              cBirim = f("BIRIMTANIMI"), cAcik = f("DEPARTMENTDESCRIPTION");
    for (int r = 0; r < dtOrg->rowCount(); ++r) {
        auto v = [&](int c) { return dtOrg->value(r, c); };
        kivra::diagram::TreeNode n;
        n.id = v(cId).toInt();
        // A null parent turns into 0, as toInt gives 0 for null.
        n.parentId = v(cUst).toInt();
        n.order = v(cSira).toInt();
        org::DugumMetni m{v(cAd).toString().trimmed(),
                          v(cSicil).toString().trimmed(),
                          v(cAdi).toString().trimmed(),
                          v(cSoyadi).toString().trimmed(),
                          v(cBirim).toString().trimmed(),
                          v(cAcik).toString().trimmed(),
                          v(cVek).toInt() == 1};
        n.text = org::etiket(m, etiket_);
        // The shape index is cast straight to the chart's enum, so org::sekilIndeksi and
        // kivra::diagram::Shape must number the shapes alike.
        n.shape = kivra::diagram::Shape(org::sekilIndeksi(v(cTip).toString()));
        // A section without a colour is white. The stored number has no opacity byte, so it is
        // added: 0xFFFFA0 becomes 0xFFFFFFA0, an opaque light yellow.
        n.fill =
            v(cRenk).isNull() ? QColor(Qt::white) : QColor::fromRgb(QRgb(v(cRenk).toUInt() | 0xFF000000u));
        n.size = org::dugumBoyutu(v(cGen), v(cYuk), varsayilan);
        const QByteArray resim = v(cResim).toByteArray();
        if (!resim.isEmpty()) n.picture = QImage::fromData(resim);
        dugumler << n;
    }
    sema->setNodes(dugumler);
}

void TfrmOrgSema::setEtiketModu(org::EtiketModu mod)
{
    etiket_ = mod;
    // Remembered before the rebuild, because setNodes replaces the whole tree.
    const int cur = sema->currentId();
    semayiDoldur();
    sema->setCurrentId(cur);
}

void TfrmOrgSema::guncelDegisti(int id)
{
    // Must come first: the description box still holds the text of the section being left, and
    // locate below moves dtOrg away from it.
    aciklamaKaydet();
    // With no selection, or an ID that is not in dtOrg, the panel is emptied instead of keeping
    // the last person's details.
    const bool var = id > 0 && dtOrg->locate(QStringLiteral("ID"), id);
    auto t = [this, var](const char* f) {
        return var ? dtOrg->text(QString::fromLatin1(f)).trimmed() : QString();
    };
    lbPozisyon->setText(t("NAME"));
    lbSicilNo->setText(t("SICILNO"));
    lbAdi->setText(t("ADI"));
    lbSoyadi->setText(t("SOYADI"));
    lbGorevNo->setText(t("GOREVTANIMNO"));
    mmAciklama->setPlainText(t("ACIKLAMA"));
    // Records whose text the box now holds. With 0, aciklamaKaydet has nothing to save.
    aciklamaId_ = var ? id : 0;
    lbFoto->clear();
    // The photo belongs to the personnel record and is found by registration number. It is fitted
    // into the 120 by 140 label with its proportions kept, so a picture of 600 by 800 is shown as
    // 105 by 140.
    if (var && !t("SICILNO").isEmpty()) {
        QSqlQuery q(Dmo->pData());
        q.prepare(QStringLiteral("SELECT FOTOGRAF FROM PERSONEL WHERE SICILNO = ?"));
        q.addBindValue(t("SICILNO"));
        if (q.exec() && q.next()) {
            const QImage foto = QImage::fromData(q.value(0).toByteArray());
            if (!foto.isNull())
                lbFoto->setPixmap(QPixmap::fromImage(
                    foto.scaled(lbFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }
}

// Saves the description typed for the section in aciklamaId_. It runs when the selection changes
// and when the window closes, so there is no separate save button. dtOrg is left standing on that
// section, and the caller has to move it on if it needs another one.
void TfrmOrgSema::aciklamaKaydet()
{
    // An edit already in progress on dtOrg is not disturbed.
    if (!duzenleme_ || aciklamaId_ <= 0 || dtOrg->isEditing()) return;
    if (!dtOrg->locate(QStringLiteral("ID"), aciklamaId_)) return;
    const QString yeni = mmAciklama->toPlainText();
    // Unchanged text is not written, so merely clicking through the chart causes no updates.
    if (yeni == dtOrg->text(QStringLiteral("ACIKLAMA"))) return;
    if (!dtOrg->edit()) return;
    dtOrg->setValue(QStringLiteral("ACIKLAMA"), yeni);
    // Without the cancel the dataset would stay in its editing state, and the check at the top
    // would then block later saves.
    if (!kivra::db::postAlone(dtOrg)) dtOrg->cancel();
}

bool TfrmOrgSema::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!duzenleme_) return false; // view mode writes nothing
    switch (operation) {
    case DataSet::Operation::Insert:
        return Dmo->Ekleme(dataSet, duzenlemeYetkisi_.EKLE);
    case DataSet::Operation::Edit:
        return Dmo->Duzeltme(dataSet, duzenlemeYetkisi_.DUZELT);
    case DataSet::Operation::Delete:
        return Dmo->Silme(dataSet, duzenlemeYetkisi_.SIL);
    }
    return false;
}

// Asks the question of islemeIzinVar ahead of time. The handlers need it before calling kurallar_,
// because those calls are not given dtOrg and should not rely on its own check.
bool TfrmOrgSema::duzenlemeIzni(DataSet::Operation operation)
{
    return islemeIzinVar(dtOrg, operation);
}

void TfrmOrgSema::adDegisti(int id, const QString& ad)
{
    if (!duzenlemeIzni(DataSet::Operation::Edit)) {
        // The chart already shows the typed title; filling it from the unchanged data brings the
        // old one back.
        semayiDoldur();
        return;
    }
    // A failed rename is reported but not left early, since the refill below is also what removes
    // the rejected title from the chart.
    if (!kurallar_.adiniDegistir(id, ad)) Dmo->Mesaj(kurallar_.sonHata());
    dtOrg->refresh();
    semayiDoldur();
    sema->setCurrentId(id);
}

// The chart merely asks for the move. It is redrawn after kurallar_ has accepted the new parent;
// on a refusal the tree is left as it is.
void TfrmOrgSema::tasimaIstendi(int id, int yeniUst)
{
    if (!duzenlemeIzni(DataSet::Operation::Edit)) return;
    if (!kurallar_.tasi(id, yeniUst)) {
        Dmo->Mesaj(kurallar_.sonHata());
        return;
    }
    dtOrg->refresh();
    semayiDoldur();
    sema->setCurrentId(id);
}

void TfrmOrgSema::bolumEkle(bool altBolum)
{
    // The right is checked before the dialog opens, so nobody fills it in for nothing.
    if (!duzenleme_ || !duzenlemeIzni(DataSet::Operation::Insert)) return;
    auto* dlg = Dmo->form<TfrmOrgBolumEkle>();
    // Any value other than TfrmOrgBolumEkle::Duzenle makes the dialog start a new section. After
    // closing, the same member holds the result, where 0 means confirmed.
    dlg->GirisModu = 1;
    dlg->dtOrg = dtOrg;
    dlg->varsayilanBoyut = QSize(int(kivra::diagram::TreeDiagram::DefaultWidth),
                                 int(kivra::diagram::TreeDiagram::DefaultHeight));
    yetkiyleAc(dlg);
    if (dlg->GirisModu != 0) return;
    org::Bolum b;
    b.name = dlg->edGorevi->text();
    b.sicilNo = dlg->edSicilNo->text();
    b.adi = dlg->edAdi->text();
    b.soyadi = dlg->edSoyadi->text();
    b.departmanKodu = dlg->DepartmanKodu;
    b.gorevTanimNo = dlg->edGorevTanimi->text();
    b.tip = dlg->cbSekil->currentText();
    b.renk = dlg->renk();
    // The place is relative to the selected section: before it among its siblings, or as its last
    // child. The call returns the new ID, with 0 for a failure.
    const int id = kurallar_.bolumEkle(b, sema->currentId(),
                                       altBolum ? org::EklemeYeri::SonAltBolum : org::EklemeYeri::Once);
    if (!id) {
        Dmo->Mesaj(kurallar_.sonHata());
        return;
    }
    // The new row has to be loaded before the tree is rebuilt, otherwise the ID could not be
    // selected.
    dtOrg->open();
    semayiDoldur();
    sema->setCurrentId(id);
}

void TfrmOrgSema::bolumDuzenle()
{
    const int id = sema->currentId();
    // Places dtOrg on the selected section, because the dialog loads and saves the dataset's
    // current row.
    if (!duzenleme_ || id <= 0 || !dtOrg->locate(QStringLiteral("ID"), id)) return;
    auto* dlg = Dmo->form<TfrmOrgBolumEkle>();
    dlg->GirisModu = TfrmOrgBolumEkle::Duzenle;
    dlg->dtOrg = dtOrg;
    yetkiyleAc(dlg);
    semayiDoldur();
    sema->setCurrentId(id);
}

void TfrmOrgSema::bolumSil()
{
    const int id = sema->currentId();
    if (!duzenleme_ || id <= 0 || !duzenlemeIzni(DataSet::Operation::Delete)) return;
    QString soru = QStringLiteral("Bu Bölümü Silmek İstediğinize Eminmisiniz ?");
    const int hedef = kurallar_.yillikHedefSayisi(id);
    // The warning names what goes with the section: with 3 yearly goals the question gets a second
    // line that says so. With none it stays a single line.
    if (hedef > 0) soru += QStringLiteral("\nBu Bölüme Bağlı %1 Yıllık Hedef de Silinecektir.").arg(hedef);
    if (Dmo->ui().question(soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // A section with others below it is not deleted, as they would lose their parent. The user has
    // to delete or move them first.
    if (kurallar_.altBolumuVar(id)) {
        Dmo->Mesaj(QStringLiteral("Silmek İstediğiniz Bölümün Altında Başka Bir Bölüm Var."),
                   QStringLiteral("Silemezsiniz ! Silmek İçin Lütfen Alt Bölümü Silin"),
                   QStringLiteral(" veya Başka Bölüme Taşıyınız...."));
        return;
    }
    if (!kurallar_.sil(id)) {
        Dmo->Mesaj(kurallar_.sonHata());
        return;
    }
    // The deleted ID is gone, so unlike the other handlers this one does not select it again.
    dtOrg->open();
    semayiDoldur();
}

void TfrmOrgSema::dokumanlaraEkle()
{
    const int id = sema->currentId();
    if (!duzenleme_ || id <= 0 || !dtOrg->locate(QStringLiteral("ID"), id)) return;
    // The first-generation new-document window registers the chart in the document register.
    auto* yeni = qobject_cast<QDialog*>(Dmo->formlar().instance(QStringLiteral("TfrmYeniDokuman")));
    if (!yeni) return;
    yeni->setProperty("GirisModu", 1);
    // KayitID works in both directions: it passes in the document already linked to the section, 0
    // if there is none, and brings back the registered one. A value of 0 or less afterwards means
    // there is nothing to link.
    yeni->setProperty("KayitID", dtOrg->value(QStringLiteral("ORGID")).toInt());
    yetkiyleAc(yeni);
    const int dokumanId = yeni->property("KayitID").toInt();
    if (dokumanId <= 0 || !dtOrg->edit()) return;
    dtOrg->setValue(QStringLiteral("ORGID"), dokumanId);
    kivra::db::postAlone(dtOrg);
}

// Opens the job description of the selected section. Its document code goes to a stored procedure
// that returns the kind of document, and the kind picks the viewer from the table below. The steps
// end quietly when there is no code, no kind or no viewer.
void TfrmOrgSema::gorevTanimiAc()
{
    const int id = sema->currentId();
    if (id <= 0 || !dtOrg->locate(QStringLiteral("ID"), id)) return;
    const QString kod = dtOrg->text(QStringLiteral("GOREVTANIMNO")).trimmed();
    if (kod.isEmpty()) return;
    Dmo->pr_DokumanFormati->setParam(QStringLiteral("DK"), kod);
    if (!Dmo->pr_DokumanFormati->exec()) return;
    const QVariant format = Dmo->pr_DokumanFormati->out(QStringLiteral("DFORMAT"));
    if (format.isNull()) return;
    struct Gosterici {
        const char* sinif;
        int mod; // 0: given the document code
    };
    // Maps the kind to a window class and its mode. Kind 7, for example, opens TfrmPDF with
    // GirisModu 22 and the document's ID, while kind 1 opens TfrmDiagramLink with the code itself.
    static const QHash<int, Gosterici> gostericiler = {
        {0, {"TfrmHyper", 0}},      {1, {"TfrmDiagramLink", 0}}, {2, {"TfrmFotoDokuman", 22}},
        {6, {"TfrmFlowHyper", 22}}, {7, {"TfrmPDF", 22}},        {8, {"TfrmFlowHyper", 11}}};
    // -1 is the chart itself, already shown; a kind without a viewer opens nothing.
    const auto it = gostericiler.constFind(format.toInt());
    if (it == gostericiler.constEnd()) return;
    // Viewers are created by class name, so this unit needs none of their headers; a name that
    // yields no dialog opens nothing.
    auto* pencere = qobject_cast<QDialog*>(Dmo->formlar().instance(QString::fromLatin1(it->sinif)));
    if (!pencere) return;
    if (it->mod == 0) {
        pencere->setProperty("DokumanKodu", kod);
    } else {
        pencere->setProperty("GirisModu", it->mod);
        pencere->setProperty("KayitID", Dmo->DokumanID(kod));
    }
    yetkiyleAc(pencere);
}

// Prints the chart and returns the page count. With a device it prints there without asking;
// otherwise the user chooses a printer, and a cancel returns 0 and stores nothing.
int TfrmOrgSema::yazdir(QPagedPaintDevice* aygit)
{
    // The stored settings replace those in memory, so anything that changes ayarlar_ has to save
    // it before printing, as sayfaTasarimi does.
    if (dtPrint->isOpen() && !dtPrint->isEmpty())
        ayarlar_ =
            kivra::diagram::PageSettings::fromBytes(dtPrint->value(QStringLiteral("ORGPRINT")).toByteArray());
    int sayfa = 0;
    if (aygit) {
        sayfa = sema->print(aygit, ayarlar_);
    } else {
        QPrinter yazici(QPrinter::HighResolution);
        // The settings go to the printer before the dialog so that it opens with them, and are
        // read back afterwards to catch what the user changed there.
        ayarlar_.applyTo(yazici);
        QPrintDialog dlg(&yazici, this);
        if (Dmo->ui().showModal(&dlg) != QDialog::Accepted) return 0;
        ayarlar_.readFrom(yazici);
        sayfa = sema->print(&yazici, ayarlar_);
    }
    ayarlariSakla();
    return sayfa;
}

void TfrmOrgSema::sayfaTasarimi()
{
    kivra::diagram::PageSetupDialog dlg(this);
    dlg.setSettings(ayarlar_);
    if (Dmo->ui().showModal(&dlg) != QDialog::Accepted) return;
    ayarlar_ = dlg.settings();
    ayarlariSakla();
}

void TfrmOrgSema::ayarlariSakla()
{
    if (!dtPrint->isOpen()) return;
    // Adds the row if the table is empty and edits it otherwise. If the dataset refuses either,
    // nothing is stored.
    if (dtPrint->isEmpty() ? !dtPrint->append() : !dtPrint->edit()) return;
    dtPrint->setValue(QStringLiteral("ORGPRINT"), ayarlar_.toBytes());
    kivra::db::postAlone(dtPrint);
}

void TfrmOrgSema::araVeBul()
{
    // This grid is never shown. It lends its filter dialog and filter model to the search and
    // disappears when the method returns.
    kivra::widgets::DataGrid izgara;
    izgara.setDataSet(dtOrg);
    izgara.setColumns({{QStringLiteral("NAME"), QStringLiteral("Görevi")},
                       {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                       {QStringLiteral("ADI"), QStringLiteral("Adı")},
                       {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    izgara.showFilterDialog();
    auto* filtre = izgara.filterModel();
    // Without a filter, or without a match, the selection in the chart stays where it is.
    if (!filtre->hasFilters() || filtre->rowCount() == 0) return;
    // Row 0 is the first match as the filter sees it and must be translated to a dataset row. If
    // that is row 4 of dtOrg, the ID of row 4 is selected.
    const int satir = izgara.dataSetRow(0);
    if (satir >= 0) sema->setCurrentId(dtOrg->value(satir, dtOrg->fieldIndex(QStringLiteral("ID"))).toInt());
}

void TfrmOrgSema::kapanirken()
{
    // No further selection change follows, so a description typed last would be lost without this
    // call.
    aciklamaKaydet();
    ayarlariSakla();
}
