<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ Archive</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>파일은 컴퓨터를 떠나지 않습니다.</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일을 끌어다 놓아 시작하세요</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 열기</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 만들기</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>스마트 압축 해제</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>선택 항목 압축 해제</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>선택 항목 미리 보기</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>무결성 테스트</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일을 열면 내용을 찾아볼 수 있습니다.</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>안전 검사</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>뚜렷한 위험이 발견되지 않았습니다</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>확인이 필요한 항목이 있습니다</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>안전하지 않은 경로나 링크가 발견되어 압축 해제를 차단했습니다.</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>이 압축 파일에는 안전하지 않은 항목이 있습니다. 선택한 안전한 파일만 압축 해제할 수 있습니다.</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>압축 해제 후 크기나 파일 수가 비정상적입니다. 출처와 여유 공간을 확인하세요.</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>실행 파일이 포함되어 있습니다.</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>위장된 이중 확장자가 포함되어 있습니다.</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>이해했습니다, 계속하기</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>처리 중</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>파일 선택</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>상위 폴더로 돌아가기</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 해제 위치</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>위치 선택</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축할 폴더 선택</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 저장</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>사전 설정</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>가장 빠르게</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>균형</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>가장 작게</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>장기 보관</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>비밀번호(선택 사항)</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 비밀번호</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 만들기</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 테스트를 통과했습니다.</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>기존 파일</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>모두 유지</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>오래된 파일만 바꾸기</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>파일 이름 인코딩</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>자동 (감지됨: %1, %2)</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>파일 이름을 %1(으)로 읽었습니다</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>유니코드</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>중국어 간체</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>중국어 번체</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>DOS 서유럽어</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>DOS 다국어 라틴</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>서유럽어</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>DOS 키릴 문자</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>키릴 문자</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>링크 1개, 압축 파일 안을 가리킴</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>링크 %1개, 모두 압축 파일 안을 가리킴</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>밖을 가리키는 첫 항목: %1
안전한 파일을 하나씩 선택하면 압축 해제할 수 있습니다.</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>미리 보기 파일 지우기</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>파일과 압축 파일 비밀번호는 절대 업로드되지 않습니다. 압축 파일 작업은 이 기기에서만 이루어집니다.</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account(선택 사항)</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>계정 동기화가 아직 연결되지 않았습니다. 핵심 도구는 계정 없이 사용할 수 있습니다.</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>로컬 처리 · 계정 필요 없음</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>압축 크기</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>수정일</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>계정 관리</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>VORODOREZ Account에서 보낸 코드를 입력하세요.</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>인증 코드</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>계정 서비스를 사용할 수 없습니다. 이 컴퓨터의 모든 기능은 계속 사용할 수 있습니다.</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>코드가 잘못되었거나 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>세션이 만료되었습니다. 다시 로그인하세요.</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>요청이 너무 많습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>보안 저장소를 사용할 수 없습니다. 로그인 정보를 저장하지 못했습니다.</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>동기화 데이터가 안전 검사를 통과하지 못했습니다.</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>동기화 중</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>동기화 완료</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>모든 로컬 압축 파일 도구는 계정 없이 사용할 수 있습니다.</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>언어, 기본 형식, 압축 사전 설정만 동기화합니다. 파일, 경로, 기록, 비밀번호는 동기화하지 않습니다.</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>설정을 계정에 저장</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>계정 설정 복원</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>동기화를 사용할 수 없습니다. 로컬 도구는 계속 사용할 수 있습니다.</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>그래도 압축 풀기</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>손상되지 않은 파일 압축 풀기</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%2개 중 %1번째: %3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>
            <numerusform>압축 파일 %n개 중 %1개를 압축 해제했습니다</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>안전하지 않아 아무것도 쓰지 않음</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>위험을 허용하지 않음</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>암호를 입력하지 않음</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>나머지 압축 파일에도 적용</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>나머지 압축 파일에도 이 암호 시도</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>일괄 작업 중지</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>스마트 압축 해제 위치</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 옆</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>선택한 폴더</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>매번 묻기</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>완료 후 파일 관리자에서 열기</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>분할 크기</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>분할 안 함</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>다른 크기 (예: 250m)</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일에 추가</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>끌어 놓은 파일을 %1의 현재 폴더에 추가할까요?</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>%2에서 %1을(를) 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>모든 항목을 삭제하면 열 수 없는 빈 압축 파일이 남습니다. 대신 압축 파일 자체를 삭제하세요.</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>
            <numerusform>압축 파일이 예기치 않게 끝납니다. 읽을 수 있는 항목은 %n개입니다.</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>새 이름</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일을 변경했습니다.</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>변경 내용을 %1에 다시 저장할까요?</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>압축 파일에 저장</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>암호화됨: 압축을 풀려면 비밀번호가 필요합니다</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>%1 여는 중…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/초</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>이 압축 파일은 %1에서 꺼낸 임시 사본입니다. 변경 내용은 사라집니다. 변경하려면 먼저 압축을 해제하세요.</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>파일이 준비되기 전에 끌기가 끝났습니다. 파일은 임시 폴더에 있습니다.</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n개 선택됨 · 압축 해제 시 %1</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일에서 찾기</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>안전하지 않은 경로: 대상 폴더 밖을 가리킵니다</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>링크: 대상 폴더 밖을 가리킬 수 있습니다</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>프로그램: 열면 코드가 실행될 수 있습니다</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>위장된 이름: 보이는 확장자가 실제 형식이 아닙니다</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>표시된 항목:</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… 외 %n개</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 닫기</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>경로 복사</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>기본 앱으로 열기</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>VORODOREZ Archive 정보</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>최근 압축 파일</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>
            <numerusform>손상되지 않은 파일 %n개를 압축 해제했습니다. 손상되어 풀지 않은 파일: %1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>취소했습니다.</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>‘%1’ 항목은 거부되었습니다. 안전하지 않은 항목이 있는 압축 파일에서는 무해한 파일만 압축 해제할 수 있으며 폴더, 링크, 안전하지 않은 이름은 압축 해제할 수 없습니다.</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>비밀번호가 틀렸습니다. 다시 시도하세요.</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>
            <numerusform>완료: 파일 %n개를 압축 해제했습니다</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 해제된 파일 없음: 모든 파일을 건너뛰었습니다</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>%2개 중 %1번째를 열었습니다: %3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>닫으면 다음 압축 파일이 열립니다.</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n개 찾음</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>항목 %n개 · 압축 해제 시 %1</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>압축 해제 비율 %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>해당: %1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일 열기</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>새 압축 파일 저장</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>페이지</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>진행률</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>압축 파일 내용</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>폴더</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>파일</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>비밀번호 표시</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>언어</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>모양</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>밝게</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>어둡게</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>정렬 기준</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>선택한 파일이나 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>다른 압축 파일 작업이 진행 중입니다.</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>변경하는 동안 디스크의 압축 파일이 바뀌었습니다. 아무것도 교체하지 않았습니다.</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일이 손상되었습니다. 체크섬이 일치하지 않습니다.</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일이 손상되었습니다. 데이터를 읽을 수 없습니다.</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>디스크 공간이 부족합니다.</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>기기에 필요한 압축 파일 구성 요소가 없습니다.</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>대상 압축 파일이 이미 있습니다.</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 풀기를 중지했습니다. 내용이 압축 파일 크기에 비해 비정상적으로 커졌습니다. 아무것도 남기지 않았습니다.</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>압축 파일 작업에 실패했습니다.</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>누락된 분할 파일: %1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>파일 이름이 대상 위치에 비해 너무 깁니다.</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>이 파일은 압축 파일이 아니거나 열 수 없는 형식입니다.</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>비밀번호가 없거나 올바르지 않습니다.</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>접근이 거부되었습니다.</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>대상 위치가 읽기 전용입니다.</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일이 불완전합니다. 데이터가 중간에 끝납니다.</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>압축 파일이 비어 있거나 손상되어 읽을 수 없습니다.</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = 압축 파일; extract = 압축 해제.</extracomment>
        <translation>안전하지 않은 경로나 링크가 있어 작업을 중단했습니다.</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>이 형식 또는 파일 이름 인코딩은 지원되지 않습니다.</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1 항목: %2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1 경로: %2</translation>
    </message>
</context>
</TS>
