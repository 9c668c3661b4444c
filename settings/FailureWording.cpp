#include "settings/FailureWording.h"
#include "engine/EngineTexts.h"

#include <QHash>
#include <QList>

namespace vorodorez {

namespace {

// What the user reads for each kind of engine failure. `missing` is a prefix for a volume name, so its
// trailing space (or full-width colon) belongs to it.
struct FailureTexts {
    const char16_t *missing;
    const char16_t *password;
    const char16_t *busy;
    const char16_t *unsafe;
    const char16_t *absent;
    const char16_t *exists;
    const char16_t *unsupported;
    const char16_t *expansion;
    const char16_t *expansionStopped;
    const char16_t *engine;
    const char16_t *damaged;
    const char16_t *failed;
};

constexpr FailureTexts zhTexts = {
    .missing = u"缺少分卷：",
    .password = u"密码不正确或尚未输入。",
    .busy = u"另一个归档任务正在运行。",
    .unsafe = u"压缩包包含不安全的路径或链接，操作已停止。",
    .absent = u"找不到所选文件或文件夹。",
    .exists = u"目标压缩包已存在。",
    .unsupported = u"此格式或文件名编码尚不支持。",
    .expansion = u"解压后体积异常，请确认后再继续。",
    .expansionStopped = u"解压已停止：内容远超压缩包应有的大小，未保留任何文件。",
    .engine = u"缺少本机归档组件。",
    .damaged = u"压缩包为空、损坏或无法读取。",
    .failed = u"归档操作失败。",
};

constexpr FailureTexts zhHantTexts = {
    .missing = u"缺少分卷：",
    .password = u"密碼不正確或尚未輸入。",
    .busy = u"另一個壓縮檔工作正在執行。",
    .unsafe = u"壓縮檔含有不安全的路徑或連結，操作已停止。",
    .absent = u"找不到所選檔案或資料夾。",
    .exists = u"目標壓縮檔已存在。",
    .unsupported = u"尚不支援此格式或檔名編碼。",
    .expansion = u"解壓後的大小異常，請確認後再繼續。",
    .expansionStopped = u"解壓已停止：內容遠超壓縮檔應有的大小，未保留任何檔案。",
    .engine = u"缺少本機壓縮檔元件。",
    .damaged = u"壓縮檔為空、已損壞或無法讀取。",
    .failed = u"壓縮檔操作失敗。",
};

constexpr FailureTexts enTexts = {
    .missing = u"Missing volume: ",
    .password = u"The password is missing or incorrect.",
    .busy = u"Another archive task is running.",
    .unsafe = u"The archive contains an unsafe path or link. The operation was stopped.",
    .absent = u"The selected file or folder could not be found.",
    .exists = u"The destination archive already exists.",
    .unsupported = u"This format or filename encoding is not supported.",
    .expansion = u"Unusual expanded size. Confirm before continuing.",
    .expansionStopped =
        u"Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.",
    .engine = u"A local archive component is missing.",
    .damaged = u"The archive is empty, damaged, or unreadable.",
    .failed = u"Archive operation failed.",
};

constexpr FailureTexts jaTexts = {
    .missing = u"不足している分割ファイル：",
    .password = u"パスワードが未入力か正しくありません。",
    .busy = u"別の書庫処理が実行中です。",
    .unsafe = u"危険なパスやリンクがあるため、操作を停止しました。",
    .absent = u"選んだファイルまたはフォルダーが見つかりません。",
    .exists = u"保存先の書庫はすでに存在します。",
    .unsupported = u"この形式またはファイル名の文字コードには対応していません。",
    .expansion = u"展開後の容量が異常です。確認してから続行してください。",
    .expansionStopped =
        u"展開を停止しました：内容が書庫の大きさに比べて異常に大きくなりました。何も残していません。",
    .engine = u"端末内の書庫処理コンポーネントがありません。",
    .damaged = u"書庫が空、破損、または読み取れません。",
    .failed = u"書庫の操作に失敗しました。",
};

constexpr FailureTexts koTexts = {
    .missing = u"누락된 분할 파일: ",
    .password = u"비밀번호가 없거나 올바르지 않습니다.",
    .busy = u"다른 압축 파일 작업이 진행 중입니다.",
    .unsafe = u"안전하지 않은 경로나 링크가 있어 작업을 중단했습니다.",
    .absent = u"선택한 파일이나 폴더를 찾을 수 없습니다.",
    .exists = u"대상 압축 파일이 이미 있습니다.",
    .unsupported = u"이 형식 또는 파일 이름 인코딩은 지원되지 않습니다.",
    .expansion = u"압축 해제 후 크기가 비정상적입니다. 확인 후 계속하세요.",
    .expansionStopped = u"압축 풀기를 중지했습니다. 내용이 압축 파일 크기에 비해 비정상적으로 커졌습니다. "
                        u"아무것도 남기지 않았습니다.",
    .engine = u"기기에 필요한 압축 파일 구성 요소가 없습니다.",
    .damaged = u"압축 파일이 비어 있거나 손상되어 읽을 수 없습니다.",
    .failed = u"압축 파일 작업에 실패했습니다.",
};

constexpr FailureTexts frTexts = {
    .missing = u"Volume manquant : ",
    .password = u"Le mot de passe est absent ou incorrect.",
    .busy = u"Une autre opération est en cours.",
    .unsafe = u"L’archive contient un chemin ou un lien dangereux. Opération arrêtée.",
    .absent = u"Le fichier ou dossier choisi est introuvable.",
    .exists = u"Une archive existe déjà à cet emplacement.",
    .unsupported = u"Ce format ou cet encodage de nom n’est pas pris en charge.",
    .expansion = u"Taille extraite inhabituelle. Confirmez avant de continuer.",
    .expansionStopped =
        u"Extraction arrêtée : le contenu dépasse de loin la taille de l'archive. Rien n'a été conservé.",
    .engine = u"Un composant local de traitement des archives manque.",
    .damaged = u"L’archive est vide, endommagée ou illisible.",
    .failed = u"Échec de l’opération sur l’archive.",
};

constexpr FailureTexts thTexts = {
    .missing = u"ไฟล์ส่วนที่ขาด: ",
    .password = u"ไม่ได้ป้อนรหัสผ่านหรือรหัสผ่านไม่ถูกต้อง",
    .busy = u"กำลังดำเนินการกับไฟล์บีบอัดอื่นอยู่",
    .unsafe = u"ไฟล์บีบอัดมีเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงหยุดการทำงาน",
    .absent = u"ไม่พบไฟล์หรือโฟลเดอร์ที่เลือก",
    .exists = u"มีไฟล์บีบอัดปลายทางอยู่แล้ว",
    .unsupported = u"ไม่รองรับรูปแบบหรือรหัสอักขระชื่อไฟล์นี้",
    .expansion = u"ขนาดหลังแตกไฟล์ผิดปกติ โปรดยืนยันก่อนดำเนินการต่อ",
    .expansionStopped = u"หยุดการแตกไฟล์แล้ว เนื่องจากเนื้อหาขยายใหญ่เกินขนาดของไฟล์บีบอัดมาก ไม่ได้เก็บไฟล์ใดไว้",
    .engine = u"ไม่พบส่วนประกอบสำหรับจัดการไฟล์บีบอัดในเครื่อง",
    .damaged = u"ไฟล์บีบอัดว่าง เสียหาย หรืออ่านไม่ได้",
    .failed = u"ดำเนินการกับไฟล์บีบอัดไม่สำเร็จ",
};

constexpr FailureTexts deTexts = {
    .missing = u"Fehlendes Teilarchiv: ",
    .password = u"Das Passwort fehlt oder ist falsch.",
    .busy = u"Ein anderer Archivvorgang läuft bereits.",
    .unsafe = u"Das Archiv enthält einen unsicheren Pfad oder Link. Vorgang gestoppt.",
    .absent = u"Die ausgewählte Datei oder der Ordner wurde nicht gefunden.",
    .exists = u"Am Ziel ist bereits ein Archiv vorhanden.",
    .unsupported = u"Dieses Format oder diese Dateinamenskodierung wird nicht unterstützt.",
    .expansion = u"Ungewöhnliche Größe nach dem Entpacken. Bitte vor dem Fortfahren prüfen.",
    .expansionStopped = u"Entpacken gestoppt: Der Inhalt wurde weit größer, als das Archiv erwarten lässt. "
                        u"Es wurde nichts behalten.",
    .engine = u"Eine lokale Archivkomponente fehlt.",
    .damaged = u"Das Archiv ist leer, beschädigt oder nicht lesbar.",
    .failed = u"Archivvorgang fehlgeschlagen.",
};

const FailureTexts &textsFor(const QString &language) {
    static const QHash<QString, const FailureTexts *> byLanguage = {
        {QStringLiteral("zh"), &zhTexts}, {QStringLiteral("zh_Hant"), &zhHantTexts},
        {QStringLiteral("en"), &enTexts}, {QStringLiteral("ja"), &jaTexts},
        {QStringLiteral("ko"), &koTexts}, {QStringLiteral("fr"), &frTexts},
        {QStringLiteral("th"), &thTexts}, {QStringLiteral("de"), &deTexts}};
    return *byLanguage.value(language, &enTexts);
}

// Tested in this order against the lower-cased message; the first row with any match decides, so a
// message about both a password and an unsafe path is worded as a password failure.
struct CategoryRule {
    QList<QLatin1String> substrings;
    const char16_t *FailureTexts::*text;
};

const QList<CategoryRule> &categoryRules() {
    static const QList<CategoryRule> rules = {
        {{QLatin1String("password")}, &FailureTexts::password},
        {{QLatin1String("another archive task")}, &FailureTexts::busy},
        {{QLatin1String("unsafe"), QLatin1String("symbolic link"), QLatin1String("outside the selected"),
          QLatin1String("cannot be selected safely")},
         &FailureTexts::unsafe},
        {{QLatin1String("does not exist"), QLatin1String("not in this archive")}, &FailureTexts::absent},
        {{QLatin1String("already exists")}, &FailureTexts::exists},
        {{QLatin1String("unsupported"), QLatin1String("not supported")}, &FailureTexts::unsupported},
        {{QLatin1String("extraction stopped: the contents expand")}, &FailureTexts::expansionStopped},
        {{QLatin1String("expansion")}, &FailureTexts::expansion},
        {{QLatin1String("engine is missing")}, &FailureTexts::engine},
        {{QLatin1String("empty"), QLatin1String("could not be listed"), QLatin1String("single tar payload")},
         &FailureTexts::damaged},
    };
    return rules;
}

} // namespace

QString localizeArchiveFailure(const QString &language, const QString &message) {
    const FailureTexts &wording = textsFor(language);
    if (message.startsWith(texts::missingVolumePrefix))
        return QString::fromUtf16(wording.missing) + message.mid(texts::missingVolumePrefix.size());
    const QString lower = message.toLower();
    for (const CategoryRule &rule : categoryRules()) {
        for (const QLatin1String &substring : rule.substrings) {
            if (lower.contains(substring))
                return QString::fromUtf16(wording.*rule.text);
        }
    }
    return QString::fromUtf16(wording.failed);
}

} // namespace vorodorez
