<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ Archive</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>Deine Dateien bleiben auf deinem Computer.</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv hierher ziehen, um zu beginnen</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv öffnen</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv erstellen</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Intelligent entpacken</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Auswahl entpacken</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>Vorschau der Auswahl</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>Integrität testen</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv öffnen, um den Inhalt anzuzeigen.</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>Keine offensichtlichen Risiken gefunden</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>Einige Einträge erfordern Aufmerksamkeit</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Unsichere Pfade oder Links erkannt. Das Entpacken ist gesperrt.</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Dieses Archiv enthält unsichere Einträge. Nur die ausgewählte sichere Datei kann entpackt werden.</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>Ungewöhnliche Größe oder Dateianzahl nach dem Entpacken. Bitte Herkunft und freien Speicherplatz prüfen.</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>Enthält ausführbare Dateien.</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>Enthält getarnte doppelte Dateiendungen.</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>Verstanden, fortfahren</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>Wird bearbeitet</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>Zurück zum übergeordneten Ordner</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Entpacken nach</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>Ziel auswählen</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Zu archivierenden Ordner auswählen</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv speichern</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>Am schnellsten</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>Am kleinsten</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Langzeitarchiv</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>Passwort (optional)</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archivpasswort</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv erstellen</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archivtest bestanden.</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>Vorhandene Dateien</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>Nur ältere Dateien ersetzen</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>Dateinamenskodierung</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>Automatisch (erkannt: %1, %2)</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>Namen gelesen als %1</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>Vereinfachtes Chinesisch</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>Traditionelles Chinesisch</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>DOS Westeuropäisch</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>DOS Mehrsprachig Latein</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>DOS Kyrillisch</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>1 Link, innerhalb des Archivs</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>%1 Links, alle innerhalb des Archivs</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Erstes Element, das nach außen führt: %1
Wählen Sie einzelne Dateien, um die sicheren zu entpacken.</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>Vorschaudateien löschen</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Dateien und Archivpasswörter werden nie hochgeladen. Die Archivverarbeitung bleibt auf diesem Gerät.</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account (optional)</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>Die Kontosynchronisierung ist noch nicht angebunden. Die Kernwerkzeuge funktionieren ohne Konto.</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>Lokale Verarbeitung · Kein Konto nötig</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>Gepackt</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>Geben Sie den von VORODOREZ Account gesendeten Code ein.</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>Kontodienst nicht verfügbar. Auf diesem Computer funktioniert weiterhin alles.</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>Der Code ist ungültig oder abgelaufen. Bitte erneut anmelden.</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Sitzung abgelaufen. Bitte erneut anmelden.</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>Zu viele Anfragen. Bitte später erneut versuchen.</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>Sicherer Speicher nicht verfügbar. Anmeldung konnte nicht gespeichert werden.</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>Die Synchronisierungsdaten haben die Sicherheitsprüfung nicht bestanden.</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Alle lokalen Archivwerkzeuge funktionieren ohne Konto.</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>Nur Sprache, Standardformat und Komprimierungsvoreinstellung werden synchronisiert. Keine Dateien, Pfade, Verläufe oder Passwörter.</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>Einstellungen im Konto speichern</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>Einstellungen aus dem Konto wiederherstellen</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>Synchronisierung nicht verfügbar. Lokale Werkzeuge funktionieren weiterhin.</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Trotzdem entpacken</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Unbeschädigte Dateien entpacken</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>
            <numerusform>%1 von %n Archiv entpackt</numerusform>
            <numerusform>%1 von %n Archiven entpackt</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>unsicher, nichts geschrieben</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>Risiken nicht akzeptiert</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>kein Passwort angegeben</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>Für die übrigen Archive übernehmen</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>Für die übrigen Archive versuchen</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>Stapel abbrechen</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Ziel des intelligenten Entpackens</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Neben dem Archiv</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>Ein gewählter Ordner</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>Jedes Mal fragen</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>Ergebnis danach im Dateimanager öffnen</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>In Teile aufteilen</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>Nicht aufteilen</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>Andere Größe, z. B. 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Zum Archiv hinzufügen</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>Die abgelegten Dateien zum angezeigten Ordner von %1 hinzufügen?</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>%1 aus %2 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Alle Einträge zu löschen hinterließe ein leeres Archiv, das sich nicht öffnen lässt. Löschen Sie stattdessen die Archivdatei selbst.</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>
            <numerusform>Das Archiv endet unerwartet: %n Eintrag konnte gelesen werden.</numerusform>
            <numerusform>Das Archiv endet unerwartet: %n Einträge konnten gelesen werden.</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv wurde geändert.</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>Die Änderungen zurück in %1 speichern?</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>Zurückspeichern</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Verschlüsselt: Zum Entpacken wird das Passwort benötigt</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet …</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Dieses Archiv ist eine vorübergehende Kopie aus %1: Änderungen daran gingen verloren. Entpacken Sie es, um es zu ändern.</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>Das Ziehen endete, bevor die Dateien bereit waren: Sie liegen in einem temporären Ordner.</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n ausgewählt · %1 entpackt</numerusform>
            <numerusform>%n ausgewählt · %1 entpackt</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Im Archiv suchen</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>Unsicherer Pfad: Er führt aus dem Ziel hinaus</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>Verknüpfung: Sie kann aus dem Ziel hinausführen</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>Programm: Beim Öffnen kann Code ausgeführt werden</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>Getarnter Name: Die sichtbare Endung ist nicht der echte Typ</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>Markierte Einträge:</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… und %n weitere</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv schließen</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>Mit der Standardanwendung öffnen</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>Über VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Zuletzt geöffnete Archive</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>
            <numerusform>%n unbeschädigte Datei entpackt. Beschädigt, nicht entpackt: %1</numerusform>
            <numerusform>%n unbeschädigte Dateien entpackt. Beschädigt, nicht entpackt: %1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>„%1“ wird verweigert: Aus einem Archiv mit unsicheren Einträgen können nur harmlose Dateien entpackt werden, keine Ordner, Verknüpfungen oder unsicheren Namen.</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archive</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>Das Passwort ist falsch. Bitte erneut versuchen.</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>
            <numerusform>Fertig: %n Datei entpackt</numerusform>
            <numerusform>Fertig: %n Dateien entpackt</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Nichts entpackt: Jede Datei wurde übersprungen</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>%1 von %2 geöffnet: %3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>Schließen Sie es, um das nächste zu öffnen.</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n Eintrag · %1 entpackt</numerusform>
            <numerusform>%n Einträge · %1 entpackt</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>Ausdehnung %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>Betrifft: %1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Archiv öffnen</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Neues Archiv speichern</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Seiten</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Archivinhalt</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Datei</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Darstellung</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Wie das System</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Hell</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Sortieren nach</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>Die ausgewählte Datei oder der Ordner wurde nicht gefunden.</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Ein anderer Archivvorgang läuft bereits.</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv wurde während der Änderung auf dem Datenträger geändert; nichts wurde ersetzt.</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv ist beschädigt: Eine Prüfsumme stimmt nicht.</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv ist beschädigt: Seine Daten sind nicht lesbar.</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz.</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Eine lokale Archivkomponente fehlt.</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Am Ziel ist bereits ein Archiv vorhanden.</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Entpacken gestoppt: Der Inhalt wurde weit größer, als das Archiv erwarten lässt. Es wurde nichts behalten.</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>Archivvorgang fehlgeschlagen.</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>Fehlendes Teilarchiv: %1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>Ein Dateiname ist für das Ziel zu lang.</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Diese Datei ist kein Archiv oder hat ein Format, das sich nicht öffnen lässt.</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>Das Passwort fehlt oder ist falsch.</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>Der Zugriff wurde verweigert.</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>Das Ziel ist schreibgeschützt.</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv ist unvollständig: Seine Daten enden zu früh.</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv ist leer, beschädigt oder nicht lesbar.</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = Archiv; extract = entpacken.</extracomment>
        <translation>Das Archiv enthält einen unsicheren Pfad oder Link. Vorgang gestoppt.</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>Dieses Format oder diese Dateinamenskodierung wird nicht unterstützt.</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1 Eintrag: %2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1 Pfad: %2</translation>
    </message>
</context>
</TS>
