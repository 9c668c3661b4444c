<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZアーカイブ</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>ファイルは端末から離れません。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>閲覧</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫をドロップして開始</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を開く</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を作成</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>スマート展開</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>選択項目を展開</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>選択項目をプレビュー</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>整合性をテスト</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を開くと、内容を閲覧できます。</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>安全チェック</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>明らかなリスクは見つかりません</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>確認が必要な項目があります</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>危険なパスやリンクが見つかったため、展開をブロックしました。</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>この書庫には危険な項目が含まれています。展開できるのは選択した安全なファイルだけです。</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>展開後の容量またはファイル数が異常です。入手元と空き容量を確認してください。</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>実行ファイルが含まれています。</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>偽装された二重拡張子が含まれています。</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>理解したうえで続行</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>処理中</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>親フォルダーに戻る</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>展開先</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>展開先を選択</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫にするフォルダーを選択</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を保存</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>最速</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>最小サイズ</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>長期保存</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>パスワード（任意）</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫のパスワード</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を作成</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫のテストは正常に完了しました。</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>既存のファイル</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>両方を残す</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>古いファイルのみ置き換える</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>ファイル名の文字コード</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>自動（検出：%1、%2）</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>ファイル名は%1として読み込みました</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>ユニコード</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>西欧言語 DOS</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>多言語ラテン DOS</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>西欧言語</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>キリル文字 DOS</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>リンク 1 個（書庫の中を指しています）</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>リンク %1 個（すべて書庫の中を指しています）</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>外部を指す最初の項目：%1
安全なファイルを個別に選ぶと展開できます。</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>プレビューファイルを消去</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>ファイルと書庫のパスワードがアップロードされることはありません。書庫の処理はこの端末内で完結します。</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZアカウント（任意）</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>アカウント同期はまだ接続されていません。基本機能はアカウントなしで使えます。</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>端末内で処理・アカウント不要</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>圧縮後</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>アカウントを管理</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>VORODOREZ Account から届いたコードを入力してください。</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>確認コード</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>アカウントサービスを利用できません。このコンピューター上の機能はすべて引き続き使えます。</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>コードが無効か、有効期限が切れています。もう一度サインインしてください。</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>安全な保存領域を利用できません。サインイン情報を保存できませんでした。</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>同期データが安全チェックを通過しませんでした。</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>同期しました</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>端末内の書庫機能はすべてアカウントなしで使えます。</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>同期するのは言語、既定の形式、圧縮プリセットのみです。ファイル、パス、履歴、パスワードは含まれません。</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>設定をアカウントに保存</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>アカウントの設定を復元</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>同期を利用できません。端末内の機能は引き続き使えます。</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>それでも展開</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>無傷のファイルを展開</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%2 件中 %1 件目：%3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>
            <numerusform>%n 個中 %1 個の書庫を展開しました</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>安全でないため何も書き込んでいません</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>リスクが承認されませんでした</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>パスワードが入力されませんでした</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>残りの書庫にも適用</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>残りの書庫にもこのパスワードを試す</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>一括処理を中止</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>スマート展開の保存先</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫と同じ場所</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>選択したフォルダー</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>毎回確認する</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>完了後にファイルマネージャーで開く</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>分割サイズ</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>分割しない</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>その他のサイズ（例：250m）</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫に追加</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>ドロップしたファイルを %1 の表示中のフォルダーに追加しますか？</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>%2 から %1 を削除しますか？元に戻せません。</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>すべてのメンバーを削除すると、開けない空の書庫が残ります。書庫ファイルそのものを削除してください。</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>
            <numerusform>書庫が途中で終わっています。読み取れたメンバーは %n 個です。</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を変更しました。</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>変更を %1 に保存し直しますか？</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>書庫に保存</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>暗号化済み：展開にはパスワードが必要です</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>%1 を開いています…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>この書庫は %1 から取り出した一時的なコピーです：変更は失われます。変更するには先に展開してください。</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>ファイルの準備ができる前にドラッグが終わりました：ファイルは一時フォルダーにあります。</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n 項目を選択 · 展開後 %1</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫内を検索</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>危険なパス：展開先の外を指しています</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>リンク：展開先の外を指す可能性があります</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>プログラム：開くとコードが実行される可能性があります</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>偽装された名前：見えている拡張子は本当の種類ではありません</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>注意が必要な項目：</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>…ほか %n 項目</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を閉じる</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>パスをコピー</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>既定のアプリで開く</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>VORODOREZ Archive について</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>最近開いた書庫</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>
            <numerusform>無傷のファイルを %n 個展開しました。破損のため展開しなかったファイル：%1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>「%1」は拒否されました。危険な項目を含む書庫からは無害なファイルだけを展開でき、フォルダー、リンク、危険な名前は展開できません。</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>パスワードが違います。もう一度入力してください。</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>
            <numerusform>完了：%n 個のファイルを展開しました</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>何も展開されませんでした：すべてのファイルがスキップされました</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>%2 件中 %1 件目を開きました：%3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>閉じると次の書庫が開きます。</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n 件見つかりました</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n 項目 · 展開後 %1</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>展開比 %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>該当：%1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫を開く</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>新しい書庫を保存</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ページ</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>進行状況</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>書庫の内容</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>パスワードを表示</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>パスワードを隠す</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>言語</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>外観</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>システムに合わせる</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ライト</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ダーク</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>並べ替え</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>選んだファイルまたはフォルダーが見つかりません。</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>別の書庫処理が実行中です。</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>変更中に書庫がディスク上で書き換えられました。何も置き換えていません。</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫が破損しています：チェックサムが一致しません。</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫が破損しています：データを読み取れません。</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>ディスクの空き容量が足りません。</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>端末内の書庫処理コンポーネントがありません。</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>保存先の書庫はすでに存在します。</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>展開を停止しました：内容が書庫の大きさに比べて異常に大きくなりました。何も残していません。</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>書庫の操作に失敗しました。</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>不足している分割ファイル：%1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>ファイル名が保存先には長すぎます。</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>このファイルは書庫ではないか、開けない形式です。</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>パスワードが未入力か正しくありません。</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>保存先は読み取り専用です。</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫が不完全です：データが途中で終わっています。</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>書庫が空、破損、または読み取れません。</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = 書庫; extract = 展開.</extracomment>
        <translation>危険なパスやリンクがあるため、操作を停止しました。</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>この形式またはファイル名の文字コードには対応していません。</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1該当ファイル：%2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1パス：%2</translation>
    </message>
</context>
</TS>
