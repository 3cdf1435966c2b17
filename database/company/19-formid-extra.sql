-- Form-code tree rows of windows that the dispatcher opens but the seeded tree lacks, so that
-- their rights can be granted. Each row goes under the section of a sibling window; a code that is
-- already in the tree is left alone.

SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE S VARCHAR(600);
BEGIN
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FORMID')) THEN
        EXIT;
    S = 'INSERT INTO FORMID (IDD, PARENTID, GRUP, BOLUM, FORMID, IMAGEID, YETKI) '
     || 'SELECT (SELECT MAX(IDD) FROM FORMID) + 1, K.PARENTID, K.GRUP, :CAP, :FID, 0, 0 '
     || 'FROM FORMID K WHERE K.FORMID = :KARDES '
     || 'AND NOT EXISTS (SELECT 1 FROM FORMID F WHERE F.FORMID = :FID)';
    EXECUTE STATEMENT (S) (FID := -11, CAP := 'Organizasyon Şeması (Bağlantı)', KARDES := 2510);
    EXECUTE STATEMENT (S) (FID := 2512, CAP := 'Lokasyon Tanımları', KARDES := 2510);
    EXECUTE STATEMENT (S) (FID := 29006, CAP := 'Pozisyon Tanımları', KARDES := 2510);
    EXECUTE STATEMENT (S) (FID := 801, CAP := 'Stok Kartı Yeni Kayıt', KARDES := 800);
    EXECUTE STATEMENT (S) (FID := 882, CAP := 'Depolar Arası Transfer', KARDES := 800);
    EXECUTE STATEMENT (S) (FID := 885, CAP := 'Depo Tanımları', KARDES := 800);
    EXECUTE STATEMENT (S) (FID := 1006, CAP := 'Personel Devam Takip Listesi', KARDES := 1005);
    EXECUTE STATEMENT (S) (FID := 1066, CAP := 'Personel Grup Tanımları', KARDES := 1005);
    EXECUTE STATEMENT (S) (FID := 1255, CAP := 'DÖF Kayıt Yetkilendirme', KARDES := 1200);
    EXECUTE STATEMENT (S) (FID := 1315, CAP := 'Yetkili Tetkikçi Listesi', KARDES := 1300);
    EXECUTE STATEMENT (S) (FID := 1440, CAP := 'Proses Parametre Tanımları', KARDES := 1400);
    EXECUTE STATEMENT (S) (FID := 1611, CAP := 'Toplantı Yetkilendirme', KARDES := 1600);
    EXECUTE STATEMENT (S) (FID := 22004, CAP := 'Müşteri Şikayet Kaydı', KARDES := 5004);
    EXECUTE STATEMENT (S) (FID := 22005, CAP := 'Müşteri Şikayet Listesi', KARDES := 5004);
    EXECUTE STATEMENT (S) (FID := 22006, CAP := 'Müşteri Servis Tanımları', KARDES := 5004);
    EXECUTE STATEMENT (S) (FID := 22007, CAP := 'Müşteri Şikayet Kayıt Yetkilendirme', KARDES := 5004);
    EXECUTE STATEMENT (S) (FID := 25001, CAP := 'Dokuman Listesi (Onaylı)', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25002, CAP := 'Kalite Kayıtları Listesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25003, CAP := 'Dokuman Dağıtım Listesi (Onaylı)', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25004, CAP := 'İlave Dokuman Listesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25005, CAP := 'Yeni Dokuman Hazırlama', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25006, CAP := 'Kontrol/Onay Aşamasındaki Dokumanlar', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25007, CAP := 'Dokuman Revizyon Talebi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25008, CAP := 'Revizyon Bekleyen Dokuman Listesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25009, CAP := 'Serbest Dokuman Revizyonu', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25010, CAP := 'Dokuman Arşivi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25011, CAP := 'Dokuman Arşiv Listesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25014, CAP := 'Dokuman Hikayesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25015, CAP := 'Dokuman Yazıcı Listesi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25017, CAP := 'Dokuman Servisi', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25018, CAP := 'Dokuman Yetkilendirme', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25019, CAP := 'Extra Dokuman Tanımları', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25020, CAP := 'Serbest Dokuman Hazırlama', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25022, CAP := 'İptal Edilen/Silinen Dokumanlar', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25023, CAP := 'Dokuman İptali/Silme', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 25033, CAP := 'Dokumanlar İçinde Arama', KARDES := 1110);
    EXECUTE STATEMENT (S) (FID := 10045, CAP := 'Rapor Listesi (Rapor Tanımlama)', KARDES := 1880);
    EXECUTE STATEMENT (S) (FID := 10027, CAP := 'Kullanıcı Yetkileri', KARDES := 3200);
    EXECUTE STATEMENT (S) (FID := 10032, CAP := 'Makro Menu', KARDES := 1840);
    EXECUTE STATEMENT (S) (FID := 10059, CAP := 'Tarih Aralığı', KARDES := 1840);
    EXECUTE STATEMENT (S) (FID := 10013, CAP := 'Dokuman Tip-Grup Varyasyon Listesi', KARDES := 1130);
    EXECUTE STATEMENT (S) (FID := 10041, CAP := 'Personel Planı', KARDES := 2730);
    EXECUTE STATEMENT (S) (FID := 10056, CAP := 'Süreç Listesi (Seçim)', KARDES := 2900);
    EXECUTE STATEMENT (S) (FID := 10003, CAP := 'Organizasyon Bölüm Ekle', KARDES := 2510);
END^

SET TERM ; ^
