/*
 * Gives notification tests a logged-in person and helpers that write source rows straight into the
 * database, past the windows. Helpers that create a row a test must name later take its id from
 * the table's generator and return it; satir reads a notification back by such an id. Source rows
 * come first, because tetkikKaynaklari empties the whole notification table and would remove
 * notices already posted. yerTutucular replaces window registrations, so it has to run before the
 * code that opens those windows.
 */
#pragma once
#include "OrgTest.h"
#include "YerTutucu.h"

#include "organisation/OrganisationKayit.h"

// Persons, a login as P1 and helpers that post notification rows as the source triggers do.
class BildirimTest : public OrgTest
{
protected:
    // The base set-up comes first, since every later step works through the inherited dmo_.
    void SetUp() override
    {
        OrgTest::SetUp();
        ucAktifKisiEkle();
        dmo_->Oturum.KullaniciSicilNo = QStringLiteral("P1");
        organizasyonPencereleriniKaydet(dmo_->formlar());
        // This list is reached without an instance, so it outlives a single test; uncleared, it
        // would still hold windows opened by an earlier one.
        YerTutucu::acilanlar().clear();
    }

    // An audit plan and audit actions with the given ids, for notifications that name them; the
    // notices their triggers posted are cleared.
    void tetkikKaynaklari(int planId, const QList<int>& dofIdler)
    {
        // Department and group go in before the plan, which names both codes. KAL and G26 are
        // fixed, so call this once per test: a second call would insert the same department again.
        sql(QStringLiteral("INSERT INTO DEPARTMAN (DEPARTMANKODU, DEPARTMANTANIMI, SICILNO) VALUES ('KAL', "
                           "'Kalite', 'P1')"));
        sql(QStringLiteral(
            "INSERT INTO TETKIKANAGRUP (GRUPKODU, GRUPTANIMI, YIL) VALUES ('G26', 'İç Tetkik', 2026)"));
        sql(QStringLiteral("INSERT INTO TETKIKPLANI (ID, TETKIKANAGRUPKODU, TETKIKKDEPARTMANKODU, "
                           "SORUMLUSICILNO, TETKIKTARIHI) VALUES (%1, 'G26', 'KAL', 'P1', CURRENT_TIMESTAMP)")
                .arg(planId));
        // The action's id also serves as question id and report number. With planId 5 and dof 12
        // the values become (12, 5, 12, 'R12').
        for (int dof : dofIdler)
            sql(QStringLiteral(
                    "INSERT INTO TETKIKDOF (ID, BOLUMIX, SORUID, RAPORNO) VALUES (%1, %2, %1, 'R%1')")
                    .arg(dof)
                    .arg(planId));
        // No WHERE clause: notices posted earlier with bildirim would go too, so call that
        // afterwards.
        sql(QStringLiteral("DELETE FROM BILGILENDIRME"));
    }

    // Posts one row; `sutun` names the source id column given `id`.
    int bildirim(const QString& sicil, const QString& grup, const QString& bilgi, int ok = 0, int oku = 0,
                 const QString& sutun = {}, int id = 0)
    {
        // A corrective action it names is there; the notices its triggers posted are not.
        if (id > 0 && sutun.startsWith(QLatin1String("DOF_")) &&
            deger(QStringLiteral("SELECT COUNT(*) FROM DOFALIYETLER WHERE ID = %1").arg(id)).toInt() == 0) {
            // Runs just for the first notice that names this action. A second call with the same
            // id finds the count at 1 and skips both statements, so the notice posted by the first
            // call survives the delete.
            sql(QStringLiteral("INSERT INTO DOFALIYETLER (ID, TAKIPSICILNO) VALUES (%1, 'P1')").arg(id));
            // Must stay ahead of the insert below, which may fill one of these two columns with
            // the same id and would then be deleted as well.
            sql(QStringLiteral("DELETE FROM BILGILENDIRME WHERE DOF_ACILAN_ID = %1 OR DOF_TAKIP_ID = %1")
                    .arg(id));
        }
        // Drawing the id beforehand lets it be returned without reading the row back. RDB$DATABASE
        // has exactly one row, so the generator advances once.
        const int yeniId =
            deger(QStringLiteral("SELECT GEN_ID(GEN_BILGILENDIRME_ID, 1) FROM RDB$DATABASE")).toInt();
        QSqlQuery q(dmo_->pData());
        // A column name cannot be bound as a parameter, so it is spliced into the text together
        // with its own placeholder. Without sutun there are seven placeholders; with DOF_TAKIP_ID
        // the list ends in ", OKU, DOF_TAKIP_ID" and there are eight.
        q.prepare(
            QStringLiteral("INSERT INTO BILGILENDIRME (ID, SICILNO, BILGIGRUP, BILGI, ACIKLAMA, TARIH, "
                           "BILGIZAMANI, OK, OKU%1) VALUES (?, ?, ?, ?, ?, CURRENT_DATE, CURRENT_TIMESTAMP, "
                           "?, ?%2)")
                .arg(sutun.isEmpty() ? QString() : QStringLiteral(", ") + sutun,
                     sutun.isEmpty() ? QString() : QStringLiteral(", ?")));
        q.addBindValue(yeniId);
        q.addBindValue(sicil);
        q.addBindValue(grup);
        q.addBindValue(bilgi);
        q.addBindValue(bilgi + QStringLiteral(" açıklaması"));
        q.addBindValue(ok);
        q.addBindValue(oku);
        // Follows the same condition as the eighth placeholder, so the number of bound values
        // matches the statement.
        if (!sutun.isEmpty()) q.addBindValue(id);
        if (!q.exec()) {
            // ADD_FAILURE marks the test as failed but lets it run on; the ASSERT macros would not
            // compile in a function that returns a value. The caller sees 0 as "no row".
            ADD_FAILURE() << q.lastError().text().toStdString();
            return 0;
        }
        return yeniId;
    }
    // A document of a content kind.
    int belge(const QString& kod, int format)
    {
        // Type and group are shared by all documents made here. MATCHING turns a repeated call
        // into an update, so a test can create several documents.
        sql(QStringLiteral(
            "UPDATE OR INSERT INTO DOKUMANTIPI (DOKUMANTIPI) VALUES ('PR') MATCHING (DOKUMANTIPI)"));
        sql(QStringLiteral(
            "UPDATE OR INSERT INTO DOKUMANGRUP (DOKUMANGRUP) VALUES ('KY') MATCHING (DOKUMANGRUP)"));
        const int id = deger(QStringLiteral("SELECT GEN_ID(GEN_DOKUMANLAR_ID, 1) FROM RDB$DATABASE")).toInt();
        QSqlQuery q(dmo_->pData());
        q.prepare(
            QStringLiteral("INSERT INTO DOKUMANLAR (ID, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, DOKUMANADI, "
                           "YAYINTARIHI, FORMAT) VALUES (?, ?, 'PR', 'KY', ?, CURRENT_DATE, ?)"));
        q.addBindValue(id);
        q.addBindValue(kod);
        // The code is bound a second time, as the document's name.
        q.addBindValue(kod);
        q.addBindValue(format);
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return 0;
        }
        return id;
    }
    // A job of P1 with the given members; returns its id.
    int is(const QStringList& uyeler, const QString& ad = QStringLiteral("Denetim hazırlığı"))
    {
        const int id = deger(QStringLiteral("SELECT GEN_ID(GEN_ISLER_ID, 1) FROM RDB$DATABASE")).toInt();
        QSqlQuery q(dmo_->pData());
        q.prepare(
            QStringLiteral("INSERT INTO ISLER (ID, ISTANIMI, TARIH, BASLAMA, BITIS, SICILNO) VALUES (?, ?, "
                           "'2026-03-02', '2026-03-02', '2026-03-06', 'P1')"));
        q.addBindValue(id);
        q.addBindValue(ad);
        if (!q.exec()) {
            ADD_FAILURE() << q.lastError().text().toStdString();
            return 0;
        }
        // Member rows name the job's id, so they follow it. P1 owns the job through SICILNO but
        // gets a member row just when listed in uyeler.
        for (const QString& uye : uyeler)
            sql(QStringLiteral("INSERT INTO ISDETAYLARI (ISID, SICILNO, BASLAMA, BITIS) VALUES (%1, '%2', "
                               "'2026-03-02', '2026-03-06')")
                    .arg(id)
                    .arg(uye));
        return id;
    }
    // Stand-in windows under the names the router opens, with the form codes of the real windows
    // (the document viewers guard nothing of their own here).
    void yerTutucular(const QStringList& haric = {})
    {
        const QList<QPair<const char*, int>> pencereler{{"TEditForm", 0},
                                                        {"TFlowForm", 0},
                                                        {"TfrmFotoDokuman", 0},
                                                        {"TfrmCadDokuman", 0},
                                                        {"TfrmExcel", 0},
                                                        {"TfrmDiagram", 0},
                                                        {"TfrmPDF", 0},
                                                        {"TfrmDuzelticiFaaliyet", 1200},
                                                        {"TfrmYGG", 1610},
                                                        {"TfrmEgitimPlani", 1010},
                                                        {"TfrmTetkikPlanHazirla", 1300},
                                                        {"TfrmTetkikDOFu", 1320},
                                                        {"TfrmBakimTalebi", 1420},
                                                        {"TfrmGorevAtama", 2730},
                                                        {"TfrmTalepler", 200},
                                                        {"TfrmSiparis", 100},
                                                        {"TfrmProforma", 125}};
        for (const auto& [ad, kod] : pencereler) {
            const QString name = QLatin1String(ad);
            if (haric.contains(name)) continue;
            // The lambda outlives this loop and needs its own copy; a structured binding cannot be
            // captured directly before C++20.
            const int k = kod;
            dmo_->formlar().add(name, [name, k] {
                auto* w = new YerTutucu(name, k);
                // Sentinels: a field the router does not write keeps these.
                w->GirisModu = -7;
                w->KayitID = -7;
                return w;
            });
        }
    }
    // Logs P1 in as an ordinary user with a fresh account (the new-user rights).
    void hesap()
    {
        // The account goes in before the rights are adjusted, because an UPDATE changes existing
        // rows and creates none.
        sql(QStringLiteral(
            "INSERT INTO KIVRAUSERS (SICILNO, KULLANICIADI, PAROLA) VALUES ('P1', 'p1', 'x')"));
        dmo_->Oturum.SuperKullanici = 0;
        sql(QStringLiteral(
            "UPDATE KIVRAMASTERYETKI SET OK = 1, DUZELT = 0 WHERE SICILNO = 'P1' AND FORMID = 2700"));
        // 1200 is the form code yerTutucular gives TfrmDuzelticiFaaliyet, so that window is the
        // one affected.
        sql(QStringLiteral("UPDATE KIVRAMASTERYETKI SET OK = 0 WHERE SICILNO = 'P1' AND FORMID = 1200"));
    }
    // Joins the chosen columns with spaces, so one comparison covers several fields: "OK, OKU" of
    // a row holding 0 and 1 gives "0 1". NULL is written out as "null" to keep it apart from an
    // empty text.
    QString satir(int id, const QString& alanlar)
    {
        QSqlQuery q(dmo_->pData());
        // A failed query and a missing row both give "<yok>", which also lets a test check that a
        // notice is gone.
        if (!q.exec(QStringLiteral("SELECT %1 FROM BILGILENDIRME WHERE ID = %2").arg(alanlar).arg(id)) ||
            !q.next())
            return QStringLiteral("<yok>");
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
        return values.join(QLatin1Char(' '));
    }
};
