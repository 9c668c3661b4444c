#include "settings/FailureWording.h"
#include <QHash>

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
    const char16_t *expansionStopped;
    const char16_t *engine;
    const char16_t *damaged;
    const char16_t *failed;
    const char16_t *notArchive;
    const char16_t *checksum;
    const char16_t *data;
    const char16_t *truncated;
    const char16_t *wrongPassword;
    const char16_t *diskFull;
    const char16_t *permission;
    const char16_t *readOnly;
    const char16_t *nameTooLong;
    const char16_t *changedOnDisk;
    const char16_t *member; // label before a damaged member's name
    const char16_t *path;   // label before the path a system error concerns
};

constexpr FailureTexts zhTexts = {
    .missing = u"缺少分卷：",
    .password = u"密码不正确或尚未输入。",
    .busy = u"另一个归档任务正在运行。",
    .unsafe = u"压缩包包含不安全的路径或链接，操作已停止。",
    .absent = u"找不到所选文件或文件夹。",
    .exists = u"目标压缩包已存在。",
    .unsupported = u"此格式或文件名编码尚不支持。",
    .expansionStopped = u"解压已停止：内容远超压缩包应有的大小，未保留任何文件。",
    .engine = u"缺少本机归档组件。",
    .damaged = u"压缩包为空、损坏或无法读取。",
    .failed = u"归档操作失败。",
    .notArchive = u"此文件不是压缩包，或其格式无法打开。",
    .checksum = u"压缩包已损坏：校验和不匹配。",
    .data = u"压缩包已损坏：数据无法读取。",
    .truncated = u"压缩包不完整：数据提前结束。",
    .wrongPassword = u"密码不正确。",
    .diskFull = u"磁盘空间不足。",
    .permission = u"访问被拒绝。",
    .readOnly = u"目标位置为只读。",
    .nameTooLong = u"文件名对目标位置来说过长。",
    .changedOnDisk = u"压缩包在修改期间被其他程序更改，未替换任何内容。",
    .member = u"成员：",
    .path = u"路径：",
};

constexpr FailureTexts zhHantTexts = {
    .missing = u"缺少分卷：",
    .password = u"密碼不正確或尚未輸入。",
    .busy = u"另一個壓縮檔工作正在執行。",
    .unsafe = u"壓縮檔含有不安全的路徑或連結，操作已停止。",
    .absent = u"找不到所選檔案或資料夾。",
    .exists = u"目標壓縮檔已存在。",
    .unsupported = u"尚不支援此格式或檔名編碼。",
    .expansionStopped = u"解壓已停止：內容遠超壓縮檔應有的大小，未保留任何檔案。",
    .engine = u"缺少本機壓縮檔元件。",
    .damaged = u"壓縮檔為空、已損壞或無法讀取。",
    .failed = u"壓縮檔操作失敗。",
    .notArchive = u"此檔案不是壓縮檔，或其格式無法開啟。",
    .checksum = u"壓縮檔已損壞：檢查碼不符。",
    .data = u"壓縮檔已損壞：資料無法讀取。",
    .truncated = u"壓縮檔不完整：資料提前結束。",
    .wrongPassword = u"密碼不正確。",
    .diskFull = u"磁碟空間不足。",
    .permission = u"存取遭到拒絕。",
    .readOnly = u"目標位置為唯讀。",
    .nameTooLong = u"檔名對目標位置而言過長。",
    .changedOnDisk = u"壓縮檔在修改期間被其他程式更改，未取代任何內容。",
    .member = u"成員：",
    .path = u"路徑：",
};

constexpr FailureTexts enTexts = {
    .missing = u"Missing volume: ",
    .password = u"The password is missing or incorrect.",
    .busy = u"Another archive task is running.",
    .unsafe = u"The archive contains an unsafe path or link. The operation was stopped.",
    .absent = u"The selected file or folder could not be found.",
    .exists = u"The destination archive already exists.",
    .unsupported = u"This format or filename encoding is not supported.",
    .expansionStopped =
        u"Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.",
    .engine = u"A local archive component is missing.",
    .damaged = u"The archive is empty, damaged, or unreadable.",
    .failed = u"Archive operation failed.",
    .notArchive = u"This file is not an archive, or not in a format that can be opened.",
    .checksum = u"The archive is damaged: a checksum does not match.",
    .data = u"The archive is damaged: its data cannot be read.",
    .truncated = u"The archive is incomplete: its data ends too early.",
    .wrongPassword = u"The password is incorrect.",
    .diskFull = u"There is not enough space left on the disk.",
    .permission = u"Access was denied.",
    .readOnly = u"The destination is read-only.",
    .nameTooLong = u"A file name is too long for the destination.",
    .changedOnDisk = u"The archive changed on disk while it was being changed; nothing was replaced.",
    .member = u" Member: ",
    .path = u" Path: ",
};

constexpr FailureTexts jaTexts = {
    .missing = u"不足している分割ファイル：",
    .password = u"パスワードが未入力か正しくありません。",
    .busy = u"別の書庫処理が実行中です。",
    .unsafe = u"危険なパスやリンクがあるため、操作を停止しました。",
    .absent = u"選んだファイルまたはフォルダーが見つかりません。",
    .exists = u"保存先の書庫はすでに存在します。",
    .unsupported = u"この形式またはファイル名の文字コードには対応していません。",
    .expansionStopped =
        u"展開を停止しました：内容が書庫の大きさに比べて異常に大きくなりました。何も残していません。",
    .engine = u"端末内の書庫処理コンポーネントがありません。",
    .damaged = u"書庫が空、破損、または読み取れません。",
    .failed = u"書庫の操作に失敗しました。",
    .notArchive = u"このファイルは書庫ではないか、開けない形式です。",
    .checksum = u"書庫が破損しています：チェックサムが一致しません。",
    .data = u"書庫が破損しています：データを読み取れません。",
    .truncated = u"書庫が不完全です：データが途中で終わっています。",
    .wrongPassword = u"パスワードが正しくありません。",
    .diskFull = u"ディスクの空き容量が足りません。",
    .permission = u"アクセスが拒否されました。",
    .readOnly = u"保存先は読み取り専用です。",
    .nameTooLong = u"ファイル名が保存先には長すぎます。",
    .changedOnDisk = u"変更中に書庫がディスク上で書き換えられました。何も置き換えていません。",
    .member = u"該当ファイル：",
    .path = u"パス：",
};

constexpr FailureTexts koTexts = {
    .missing = u"누락된 분할 파일: ",
    .password = u"비밀번호가 없거나 올바르지 않습니다.",
    .busy = u"다른 압축 파일 작업이 진행 중입니다.",
    .unsafe = u"안전하지 않은 경로나 링크가 있어 작업을 중단했습니다.",
    .absent = u"선택한 파일이나 폴더를 찾을 수 없습니다.",
    .exists = u"대상 압축 파일이 이미 있습니다.",
    .unsupported = u"이 형식 또는 파일 이름 인코딩은 지원되지 않습니다.",
    .expansionStopped = u"압축 풀기를 중지했습니다. 내용이 압축 파일 크기에 비해 비정상적으로 커졌습니다. "
                        u"아무것도 남기지 않았습니다.",
    .engine = u"기기에 필요한 압축 파일 구성 요소가 없습니다.",
    .damaged = u"압축 파일이 비어 있거나 손상되어 읽을 수 없습니다.",
    .failed = u"압축 파일 작업에 실패했습니다.",
    .notArchive = u"이 파일은 압축 파일이 아니거나 열 수 없는 형식입니다.",
    .checksum = u"압축 파일이 손상되었습니다. 체크섬이 일치하지 않습니다.",
    .data = u"압축 파일이 손상되었습니다. 데이터를 읽을 수 없습니다.",
    .truncated = u"압축 파일이 불완전합니다. 데이터가 중간에 끝납니다.",
    .wrongPassword = u"비밀번호가 올바르지 않습니다.",
    .diskFull = u"디스크 공간이 부족합니다.",
    .permission = u"접근이 거부되었습니다.",
    .readOnly = u"대상 위치가 읽기 전용입니다.",
    .nameTooLong = u"파일 이름이 대상 위치에 비해 너무 깁니다.",
    .changedOnDisk = u"변경하는 동안 디스크의 압축 파일이 바뀌었습니다. 아무것도 교체하지 않았습니다.",
    .member = u" 항목: ",
    .path = u" 경로: ",
};

constexpr FailureTexts frTexts = {
    .missing = u"Volume manquant : ",
    .password = u"Le mot de passe est absent ou incorrect.",
    .busy = u"Une autre opération est en cours.",
    .unsafe = u"L’archive contient un chemin ou un lien dangereux. Opération arrêtée.",
    .absent = u"Le fichier ou dossier choisi est introuvable.",
    .exists = u"Une archive existe déjà à cet emplacement.",
    .unsupported = u"Ce format ou cet encodage de nom n’est pas pris en charge.",
    .expansionStopped =
        u"Extraction arrêtée : le contenu dépasse de loin la taille de l'archive. Rien n'a été conservé.",
    .engine = u"Un composant local de traitement des archives manque.",
    .damaged = u"L’archive est vide, endommagée ou illisible.",
    .failed = u"Échec de l’opération sur l’archive.",
    .notArchive = u"Ce fichier n’est pas une archive, ou son format ne peut pas être ouvert.",
    .checksum = u"L’archive est endommagée : une somme de contrôle ne correspond pas.",
    .data = u"L’archive est endommagée : ses données sont illisibles.",
    .truncated = u"L’archive est incomplète : ses données s’arrêtent trop tôt.",
    .wrongPassword = u"Le mot de passe est incorrect.",
    .diskFull = u"Il ne reste plus assez d’espace sur le disque.",
    .permission = u"L’accès a été refusé.",
    .readOnly = u"La destination est en lecture seule.",
    .nameTooLong = u"Un nom de fichier est trop long pour la destination.",
    .changedOnDisk =
        u"L'archive a été modifiée sur le disque pendant la modification ; rien n'a été remplacé.",
    .member = u" Élément : ",
    .path = u" Chemin : ",
};

constexpr FailureTexts thTexts = {
    .missing = u"ไฟล์ส่วนที่ขาด: ",
    .password = u"ไม่ได้ป้อนรหัสผ่านหรือรหัสผ่านไม่ถูกต้อง",
    .busy = u"กำลังดำเนินการกับไฟล์บีบอัดอื่นอยู่",
    .unsafe = u"ไฟล์บีบอัดมีเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงหยุดการทำงาน",
    .absent = u"ไม่พบไฟล์หรือโฟลเดอร์ที่เลือก",
    .exists = u"มีไฟล์บีบอัดปลายทางอยู่แล้ว",
    .unsupported = u"ไม่รองรับรูปแบบหรือรหัสอักขระชื่อไฟล์นี้",
    .expansionStopped = u"หยุดการแตกไฟล์แล้ว เนื่องจากเนื้อหาขยายใหญ่เกินขนาดของไฟล์บีบอัดมาก ไม่ได้เก็บไฟล์ใดไว้",
    .engine = u"ไม่พบส่วนประกอบสำหรับจัดการไฟล์บีบอัดในเครื่อง",
    .damaged = u"ไฟล์บีบอัดว่าง เสียหาย หรืออ่านไม่ได้",
    .failed = u"ดำเนินการกับไฟล์บีบอัดไม่สำเร็จ",
    .notArchive = u"ไฟล์นี้ไม่ใช่ไฟล์บีบอัด หรือเป็นรูปแบบที่เปิดไม่ได้",
    .checksum = u"ไฟล์บีบอัดเสียหาย: ค่าตรวจสอบไม่ตรงกัน",
    .data = u"ไฟล์บีบอัดเสียหาย: อ่านข้อมูลไม่ได้",
    .truncated = u"ไฟล์บีบอัดไม่สมบูรณ์: ข้อมูลสิ้นสุดก่อนกำหนด",
    .wrongPassword = u"รหัสผ่านไม่ถูกต้อง",
    .diskFull = u"พื้นที่ดิสก์เหลือไม่พอ",
    .permission = u"ถูกปฏิเสธการเข้าถึง",
    .readOnly = u"ปลายทางเป็นแบบอ่านอย่างเดียว",
    .nameTooLong = u"ชื่อไฟล์ยาวเกินไปสำหรับปลายทาง",
    .changedOnDisk = u"ไฟล์บีบอัดถูกเปลี่ยนบนดิสก์ระหว่างการแก้ไข จึงไม่ได้แทนที่สิ่งใด",
    .member = u" รายการ: ",
    .path = u" เส้นทาง: ",
};

constexpr FailureTexts deTexts = {
    .missing = u"Fehlendes Teilarchiv: ",
    .password = u"Das Passwort fehlt oder ist falsch.",
    .busy = u"Ein anderer Archivvorgang läuft bereits.",
    .unsafe = u"Das Archiv enthält einen unsicheren Pfad oder Link. Vorgang gestoppt.",
    .absent = u"Die ausgewählte Datei oder der Ordner wurde nicht gefunden.",
    .exists = u"Am Ziel ist bereits ein Archiv vorhanden.",
    .unsupported = u"Dieses Format oder diese Dateinamenskodierung wird nicht unterstützt.",
    .expansionStopped = u"Entpacken gestoppt: Der Inhalt wurde weit größer, als das Archiv erwarten lässt. "
                        u"Es wurde nichts behalten.",
    .engine = u"Eine lokale Archivkomponente fehlt.",
    .damaged = u"Das Archiv ist leer, beschädigt oder nicht lesbar.",
    .failed = u"Archivvorgang fehlgeschlagen.",
    .notArchive = u"Diese Datei ist kein Archiv oder hat ein Format, das sich nicht öffnen lässt.",
    .checksum = u"Das Archiv ist beschädigt: Eine Prüfsumme stimmt nicht.",
    .data = u"Das Archiv ist beschädigt: Seine Daten sind nicht lesbar.",
    .truncated = u"Das Archiv ist unvollständig: Seine Daten enden zu früh.",
    .wrongPassword = u"Das Passwort ist falsch.",
    .diskFull = u"Auf dem Datenträger ist nicht genug Platz.",
    .permission = u"Der Zugriff wurde verweigert.",
    .readOnly = u"Das Ziel ist schreibgeschützt.",
    .nameTooLong = u"Ein Dateiname ist für das Ziel zu lang.",
    .changedOnDisk =
        u"Das Archiv wurde während der Änderung auf dem Datenträger geändert; nichts wurde ersetzt.",
    .member = u" Eintrag: ",
    .path = u" Pfad: ",
};

const FailureTexts &textsFor(const QString &language) {
    static const QHash<QString, const FailureTexts *> byLanguage = {
        {QStringLiteral("zh"), &zhTexts}, {QStringLiteral("zh_Hant"), &zhHantTexts},
        {QStringLiteral("en"), &enTexts}, {QStringLiteral("ja"), &jaTexts},
        {QStringLiteral("ko"), &koTexts}, {QStringLiteral("fr"), &frTexts},
        {QStringLiteral("th"), &thTexts}, {QStringLiteral("de"), &deTexts}};
    return *byLanguage.value(language, &enTexts);
}

// The sentence for each category; a category without one of its own reads as a plain failure.
const char16_t *sentenceFor(const FailureTexts &wording, FailureCategory category) {
    switch (category) {
    case FailureCategory::passwordRequired:
        return wording.password;
    case FailureCategory::wrongPassword:
        return wording.wrongPassword;
    case FailureCategory::busy:
        return wording.busy;
    case FailureCategory::unsafe:
        return wording.unsafe;
    case FailureCategory::absent:
        return wording.absent;
    case FailureCategory::exists:
        return wording.exists;
    case FailureCategory::unsupported:
        return wording.unsupported;
    case FailureCategory::expansionStopped:
        return wording.expansionStopped;
    case FailureCategory::engineMissing:
        return wording.engine;
    case FailureCategory::unreadable:
        return wording.damaged;
    case FailureCategory::notArchive:
        return wording.notArchive;
    case FailureCategory::checksumError:
        return wording.checksum;
    case FailureCategory::dataError:
        return wording.data;
    case FailureCategory::truncated:
        return wording.truncated;
    case FailureCategory::diskFull:
        return wording.diskFull;
    case FailureCategory::permissionDenied:
        return wording.permission;
    case FailureCategory::readOnly:
        return wording.readOnly;
    case FailureCategory::nameTooLong:
        return wording.nameTooLong;
    case FailureCategory::changedOnDisk:
        return wording.changedOnDisk;
    case FailureCategory::missingVolume:
        return wording.missing;
    case FailureCategory::failed:
    case FailureCategory::cancelled:
        break;
    }
    return wording.failed;
}

} // namespace

QString localizeArchiveFailure(const QString &language, FailureCategory category, const QString &subject) {
    const FailureTexts &wording = textsFor(language);
    const QString sentence = QString::fromUtf16(sentenceFor(wording, category));
    switch (subjectOf(category)) {
    case FailureSubject::volume:
        return sentence + subject;
    case FailureSubject::member:
        return subject.isEmpty() ? sentence : sentence + QString::fromUtf16(wording.member) + subject;
    case FailureSubject::path:
        return subject.isEmpty() ? sentence : sentence + QString::fromUtf16(wording.path) + subject;
    case FailureSubject::none:
        break;
    }
    return sentence;
}

} // namespace vorodorez
