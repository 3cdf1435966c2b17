/*
 * Shows the KIVRAMASTERYETKI rows of one user as a tree with a check box per right and lets the
 * rights be changed there. The caller fills SicilNo before opening; gosterilirken then reads the
 * guarding rights and that user's rows. Besides single boxes, a whole column can be switched by a
 * stored procedure, or the rights copied from another user read into dtKaynak. Both bulk paths
 * first check the Edit right and post a pending edit, and both end in yenidenOku, so the tree
 * shows what the database holds.
 */
#include "TfrmKullaniciYetkileri.h"
#include "Dmo.h"
#include "TfrmUserList.h"
#include "YetkiServisi.h"

#include "PencereAcici.h"
#include "platform/db/DataTreeModel.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSet>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>

namespace
{

struct KolonTanimi {
    const char* dugme;
    const char* prosedur;
    const char* alan; // the column the first row decides by
};

// Indexed by the Kolon value, so the order here must follow the enum. The first two entries both
// decide by OK and differ only in the procedure they run.
constexpr KolonTanimi kKolonlar[] = {
    {"Tümünü Seç", "SP_KIVRAMASTERTUMYETKI", "OK"}, {"Giriş Yetkisi", "SP_KIVRAMASTERTGIRIS", "OK"},
    {"Rapor Seçimi", "SP_KIVRARAPORSECIMI", "YAZ"}, {"Rapor Tasarımı", "SP_KIVRARAPORTASARIMI", "RAPOR"},
    {"Yazdırma", "SP_KIVRARAPORYAZDIRMA", "PRINT"}, {"Ekle", "SP_KIVRAEKLE", "EKLE"},
    {"Düzelt", "SP_KIVRADUZELT", "DUZELT"},         {"Silme", "SP_KIVRASIL", "SIL"},
};

// One list serves three uses: the check boxes of the tree, the comparison of two users' rows and
// the copy itself. A right added here takes part in all of them.
const QStringList kHaklar = {QStringLiteral("OK"),    QStringLiteral("YAZ"),  QStringLiteral("RAPOR"),
                             QStringLiteral("PRINT"), QStringLiteral("EKLE"), QStringLiteral("DUZELT"),
                             QStringLiteral("SIL")};

// Shared by both datasets, so a row of the source has the same fields as a row of the target. The
// ORDER BY matters: the column switches decide by row 0, and the copy takes the first row of a
// form code.
const QString kSelect = QStringLiteral("SELECT * FROM KIVRAMASTERYETKI WHERE SICILNO = :SS ORDER BY ID");

} // namespace

TfrmKullaniciYetkileri::TfrmKullaniciYetkileri(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKullaniciYetkileri"));
    setWindowTitle(QStringLiteral("Kullanıcı Yetkiklileri"));
    yetkiDenetimiYok(); // guarded below with the rights of the user-account window
    girisSerbest(this);
    connect(dugmeEkle(QStringLiteral("Tümünü Aç"), style()->standardIcon(QStyle::SP_ArrowDown)),
            &QAction::triggered, this, &TfrmKullaniciYetkileri::tumunuAc);
    connect(dugmeEkle(QStringLiteral("Tümünü Kapat"), style()->standardIcon(QStyle::SP_ArrowUp)),
            &QAction::triggered, this, &TfrmKullaniciYetkileri::tumunuKapat);
    connect(dugmeEkle(QStringLiteral("Kullanıcı Listesinden Al"), style()->standardIcon(QStyle::SP_DirIcon)),
            &QAction::triggered, this, &TfrmKullaniciYetkileri::kullaniciListesindenAl);

    dtYetki = new kivra::db::DataSet(this);
    dtYetki->setSelectSql(kSelect);
    dtYetki->setUpdateTable(QStringLiteral("KIVRAMASTERYETKI"));
    dtKaynak = new kivra::db::DataSet(this);
    dtKaynak->setSelectSql(kSelect);
    TDmo::SaltOkunur(dtKaynak);

    auto* kolonlar = new QToolBar(this);
    kolonlar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (int k = 0; k < KolonSayisi; ++k) {
        auto* action = kolonlar->addAction(QString::fromUtf8(kKolonlar[k].dugme));
        action->setToolTip(k == TumunuSec
                               ? QStringLiteral("Bütün yetkileri verir ya da kaldırır")
                               : QStringLiteral("Bu yetkiyi bütün satırlarda verir ya da kaldırır"));
        // k is captured by value because the button is clicked long after the loop variable is
        // gone.
        connect(action, &QAction::triggered, this, [this, k] { kolonDegistir(Kolon(k)); });
        if (k == TumunuSec) kolonlar->addSeparator();
    }
    govde()->addWidget(kolonlar);

    auto* grup = new QGroupBox(QStringLiteral("Kullanıcı Yetkilleri"), this);
    auto* grupDuzen = new QVBoxLayout(grup);
    agac = new QTreeView(grup);
    model_ = new kivra::db::DataTreeModel(dtYetki, QStringLiteral("IDD"), QStringLiteral("PARENTID"), this);
    model_->setColumns({{QStringLiteral("FORMID"), QStringLiteral("Form No")},
                        {QStringLiteral("OK"), QStringLiteral("Giriş Yetkisi")},
                        {QStringLiteral("BOLUM"), QStringLiteral("Bölüm/Form")},
                        {QStringLiteral("YAZ"), QStringLiteral("Rapor Seçimi")},
                        {QStringLiteral("RAPOR"), QStringLiteral("Rapor Tasarımı")},
                        {QStringLiteral("PRINT"), QStringLiteral("Yazdırma")},
                        {QStringLiteral("EKLE"), QStringLiteral("Ekle")},
                        {QStringLiteral("DUZELT"), QStringLiteral("Düzelt")},
                        {QStringLiteral("SIL"), QStringLiteral("Sil")}});
    model_->setCheckFields(kHaklar);
    agac->setModel(model_);
    agac->setAlternatingRowColors(true);
    agac->setUniformRowHeights(true);
    agac->header()->setStretchLastSection(false);
    agac->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Section 2 is BOLUM, the third entry of setColumns above; moving the columns means changing
    // this number too.
    agac->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    grupDuzen->addWidget(agac);
    govde()->addWidget(grup, 1);
    resize(900, 600);
}

TfrmKullaniciYetkileri::~TfrmKullaniciYetkileri() = default;

void TfrmKullaniciYetkileri::gosterilirken()
{
    // The rights come from form code 3200, not from this window's own 10027, and are read again at
    // each showing.
    yetki_ = Dmo->YetkiOku(YetkiFormKodu);
    dtYetki->setParam(QStringLiteral("SS"), SicilNo);
    dtYetki->open();
    tumunuAc();
}

bool TfrmKullaniciYetkileri::islemeIzinVar(kivra::db::DataSet* dataSet,
                                           kivra::db::DataSet::Operation operation)
{
    return Dmo->yetkiler().izinVar(yetki_, dataSet, operation);
}

void TfrmKullaniciYetkileri::tumunuAc()
{
    agac->expandAll();
}

void TfrmKullaniciYetkileri::tumunuKapat()
{
    agac->collapseAll();
}

// Open branches are remembered by their IDD value, because row numbers and model indexes need not
// stay the same across the refresh. A row whose IDD is gone afterwards is simply not expanded.
void TfrmKullaniciYetkileri::yenidenOku()
{
    // The tree keeps the branches that were open.
    QSet<QString> acik;
    for (int r = 0; r < dtYetki->rowCount(); ++r)
        if (agac->isExpanded(model_->indexOfRow(r)))
            acik << dtYetki->value(r, dtYetki->fieldIndex(QStringLiteral("IDD"))).toString();
    dtYetki->refresh();
    const int idd = dtYetki->fieldIndex(QStringLiteral("IDD"));
    for (int r = 0; r < dtYetki->rowCount(); ++r)
        if (acik.contains(dtYetki->value(r, idd).toString())) agac->expand(model_->indexOfRow(r));
}

// Flips one right for the whole user. The new value is the opposite of the first row's: if row 0
// holds 1, OKI is 0; if it holds 0 or NULL, toInt gives 0 and OKI is 1. What the other rows hold
// plays no part in the choice.
void TfrmKullaniciYetkileri::kolonDegistir(Kolon kolon)
{
    if (dtYetki->isEmpty() || !islemeIzinVar(dtYetki, kivra::db::DataSet::Operation::Edit)) return;
    // A pending edit must be stored first, since the procedure works in the database and the
    // reread follows it. If the post is refused, the switch is not run.
    if (!kivra::db::postAlone(dtYetki)) return;
    const KolonTanimi& k = kKolonlar[kolon];
    const int v = dtYetki->value(0, dtYetki->fieldIndex(QLatin1String(k.alan))).toInt();
    // A reference into the array, so the procedure built at the first click is kept and reused at
    // later ones.
    auto& proc = prKolon_[size_t(kolon)];
    if (!proc)
        proc = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QLatin1String(k.prosedur),
            QStringList{QStringLiteral("OKI"), QStringLiteral("SICIL")});
    proc->setParam(QStringLiteral("OKI"), v == 1 ? 0 : 1);
    proc->setParam(QStringLiteral("SICIL"),
                   dtYetki->value(0, dtYetki->fieldIndex(QStringLiteral("SICILNO"))));
    kivra::db::inUnit(QStringLiteral("pData"), [&] { return proc->exec(); });
    yenidenOku();
}

// Copies the rights of a picked user onto the shown one, matched by FORMID. Rows are neither added
// nor removed: a code the source lacks keeps its present rights, and a code only the source has is
// ignored.
void TfrmKullaniciYetkileri::kullaniciListesindenAl()
{
    if (!islemeIzinVar(dtYetki, kivra::db::DataSet::Operation::Edit)) return;
    if (!kivra::db::postAlone(dtYetki)) return;
    auto* kullanicilar = Dmo->form<TfrmUserList>();
    yetkiyleAc(kullanicilar);
    if (kullanicilar->SecimOK != 1) return;
    dtKaynak->setParam(QStringLiteral("SS"), kullanicilar->SicilNo);
    if (!dtKaynak->open()) return;
    // The picked user's rights by form code (the first row of a code counts).
    const int kaynakForm = dtKaynak->fieldIndex(QStringLiteral("FORMID"));
    QHash<int, int> kaynakSatiri;
    // Runs backwards so that the lowest row wins, as insert replaces an earlier entry. With a code
    // at rows 4 and 9, 9 is stored first and then overwritten by 4. NULL codes are left out,
    // otherwise they would count as code 0.
    for (int r = dtKaynak->rowCount() - 1; r >= 0; --r)
        if (const QVariant f = dtKaynak->value(r, kaynakForm); !f.isNull()) kaynakSatiri.insert(f.toInt(), r);
    const int form = dtYetki->fieldIndex(QStringLiteral("FORMID"));
    // The whole copy is one unit: a refused row leaves the user's rights as they were.
    kivra::db::TransactionScope birim;
    bool tamam = true;
    for (int r = 0; r < dtYetki->rowCount() && tamam; ++r) {
        const QVariant f = dtYetki->value(r, form);
        // A row without a form code must not be looked up as 0, so it gets the end iterator and is
        // skipped.
        const auto it = f.isNull() ? kaynakSatiri.constEnd() : kaynakSatiri.constFind(f.toInt());
        if (it == kaynakSatiri.constEnd()) continue;
        bool farkli = false;
        // Values are compared as integers, so NULL and 0 count as equal and such a row is not
        // posted for that difference alone.
        for (const QString& hak : kHaklar)
            farkli = farkli || dtYetki->value(r, dtYetki->fieldIndex(hak)).toInt() !=
                                   dtKaynak->value(*it, dtKaynak->fieldIndex(hak)).toInt();
        if (!farkli) continue;
        if (!dtYetki->setCurrentRow(r) || !dtYetki->edit()) {
            tamam = false;
            break;
        }
        for (const QString& hak : kHaklar)
            dtYetki->setValue(hak, dtKaynak->value(*it, dtKaynak->fieldIndex(hak)));
        if (!kivra::db::postAlone(dtYetki)) {
            // Drops the refused edit so the row is not left in edit state when the unit is rolled
            // back.
            dtYetki->cancel();
            tamam = false;
        }
    }
    if (tamam)
        birim.commit();
    else
        birim.rollback();
    dtKaynak->close();
    // Needed after a rollback as well: rows posted before the refusal still carry the copied
    // values in dtYetki until it is read again.
    yenidenOku();
}
