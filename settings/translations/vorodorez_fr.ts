<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ Archive</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>Vos fichiers restent sur votre ordinateur.</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Déposez une archive pour commencer</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Ouvrir une archive</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Créer une archive</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraction intelligente</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraire la sélection</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>Aperçu de la sélection</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>Tester l’intégrité</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Ouvrez une archive pour parcourir son contenu.</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>Contrôle de sécurité</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>Aucun risque évident détecté</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>Des éléments requièrent votre attention</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Chemins ou liens dangereux détectés. L’extraction est bloquée.</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Cette archive contient des éléments dangereux. Seul le fichier sûr sélectionné peut être extrait.</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>Taille extraite ou nombre de fichiers inhabituel. Vérifiez la provenance et l’espace disponible.</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>Contient des fichiers exécutables.</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>Contient des doubles extensions trompeuses.</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>J’ai compris, continuer</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>Traitement en cours</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>Revenir au dossier parent</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraire vers</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>Choisir la destination</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Choisir le dossier à archiver</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Enregistrer l’archive</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>Le plus rapide</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>Le plus compact</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Archivage à long terme</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>Mot de passe (facultatif)</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Mot de passe de l’archive</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Créer une archive</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>Échec de l’opération</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Test de l’archive réussi.</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>Fichiers existants</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>Remplacer uniquement les fichiers plus anciens</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>Encodage des noms de fichiers</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>Automatique (détecté : %1, %2)</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>Noms lus en %1</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>Europe occidentale DOS</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>Latin multilingue DOS</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>Cyrillique DOS</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>1 lien, à l’intérieur de l’archive</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>%1 liens, tous à l’intérieur de l’archive</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Premier élément qui mène à l’extérieur : %1
Sélectionnez des fichiers un par un pour extraire ceux qui sont sûrs.</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>Effacer les fichiers d’aperçu</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Les fichiers et les mots de passe d’archive ne sont jamais envoyés. Le traitement des archives reste sur cet appareil.</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account (facultatif)</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>La synchronisation du compte n’est pas encore disponible. Les outils principaux fonctionnent sans compte.</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>Traitement local · Aucun compte requis</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>Compressé</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modifié le</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>Gérer le compte</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>Saisissez le code envoyé par VORODOREZ Account.</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>Code de vérification</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>Nom d’utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>Service de compte indisponible. Tout fonctionne toujours sur cet ordinateur.</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>Le code est invalide ou a expiré. Reconnectez-vous.</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Session expirée. Reconnectez-vous.</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>Trop de demandes. Réessayez plus tard.</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>Stockage sécurisé indisponible. Impossible d’enregistrer la connexion.</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>Les données de synchronisation ont échoué aux contrôles de sécurité.</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Tous les outils d’archive locaux fonctionnent sans compte.</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>Seuls la langue, le format par défaut et le préréglage de compression sont synchronisés. Aucun fichier, chemin, historique ni mot de passe.</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>Enregistrer les réglages dans le compte</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>Restaurer les réglages du compte</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>Synchronisation indisponible. Les outils locaux fonctionnent toujours.</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraire quand même</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraire les fichiers intacts</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2 : %3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>
            <numerusform>Archive extraite : %1 sur %n</numerusform>
            <numerusform>Archives extraites : %1 sur %n</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>Ignorées</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>dangereuse, rien n’a été écrit</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>risques non acceptés</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>aucun mot de passe saisi</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>Appliquer aux archives restantes</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>L’essayer pour les archives restantes</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>Arrêter le lot</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Où l’extraction intelligente place les fichiers</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>À côté de l’archive</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>Un dossier choisi</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>Demander à chaque fois</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>Ouvrir ensuite le résultat dans le gestionnaire de fichiers</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 et %n de plus</numerusform>
            <numerusform>%1 et %n de plus</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>Découper en volumes</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>Pas de découpage</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>Autre taille, p. ex. 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Ajouter à l’archive</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>Ajouter les fichiers déposés au dossier affiché de %1 ?</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>Supprimer %1 de %2 ? Cette action est irréversible.</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Supprimer tous les éléments laisserait une archive vide, impossible à ouvrir. Supprimez plutôt le fichier de l’archive.</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>
            <numerusform>L’archive se termine de manière inattendue : %n élément a pu être lu.</numerusform>
            <numerusform>L’archive se termine de manière inattendue : %n éléments ont pu être lus.</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive a été modifiée.</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>Enregistrer les modifications dans %1 ?</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>Enregistrer dans l’archive</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Chiffré : le mot de passe est nécessaire pour l’extraire</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 restantes</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Cette archive est une copie temporaire tirée de %1 : ses modifications seraient perdues. Extrayez-la pour la modifier.</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>Le glisser s’est terminé avant que les fichiers soient prêts : ils sont dans un dossier temporaire.</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n sélectionné · %1 une fois extrait</numerusform>
            <numerusform>%n sélectionnés · %1 une fois extraits</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Rechercher dans l’archive</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>Chemin dangereux : il mène hors de la destination</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>Lien : il peut mener hors de la destination</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>Programme : l’ouvrir peut exécuter du code</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>Nom déguisé : l’extension affichée n’est pas son vrai type</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>Éléments signalés :</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… et %n de plus</numerusform>
            <numerusform>… et %n de plus</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Fermer l’archive</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>Ouvrir avec l’application par défaut</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>À propos de VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Archives récentes</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>
            <numerusform>%n fichier intact extrait. Endommagés, non extraits : %1</numerusform>
            <numerusform>%n fichiers intacts extraits. Endommagés, non extraits : %1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>« %1 » est refusé : d’une archive contenant des éléments dangereux, seuls des fichiers inoffensifs peuvent être extraits, jamais un dossier, un lien ou un nom dangereux.</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Archives</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>Le mot de passe est incorrect. Réessayez.</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>
            <numerusform>Terminé : %n fichier extrait</numerusform>
            <numerusform>Terminé : %n fichiers extraits</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Rien n’a été extrait : chaque fichier a été ignoré</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>Annulées</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>Ouverte %1 sur %2 : %3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>Fermez-la pour ouvrir la suivante.</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trouvé</numerusform>
            <numerusform>%n trouvés</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n élément · %1 une fois extrait</numerusform>
            <numerusform>%n éléments · %1 une fois extraits</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>Taux d’expansion %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>Concerne : %1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Ouvrir une archive</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Enregistrer la nouvelle archive</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Pages</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Progression</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Contenu de l’archive</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Langue</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Apparence</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Comme le système</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Clair</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Sombre</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Trier par</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>Le fichier ou dossier choisi est introuvable.</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Une autre opération est en cours.</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L'archive a été modifiée sur le disque pendant la modification ; rien n'a été remplacé.</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive est endommagée : une somme de contrôle ne correspond pas.</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive est endommagée : ses données sont illisibles.</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>Il ne reste plus assez d’espace sur le disque.</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Un composant local de traitement des archives manque.</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Une archive existe déjà à cet emplacement.</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Extraction arrêtée : le contenu dépasse de loin la taille de l'archive. Rien n'a été conservé.</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>Échec de l’opération sur l’archive.</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>Volume manquant : %1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>Un nom de fichier est trop long pour la destination.</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>Ce fichier n’est pas une archive, ou son format ne peut pas être ouvert.</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>Le mot de passe est absent ou incorrect.</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>L’accès a été refusé.</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>La destination est en lecture seule.</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive est incomplète : ses données s’arrêtent trop tôt.</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive est vide, endommagée ou illisible.</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = archive; extract = extraire.</extracomment>
        <translation>L’archive contient un chemin ou un lien dangereux. Opération arrêtée.</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>Ce format ou cet encodage de nom n’est pas pris en charge.</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1 Élément : %2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1 Chemin : %2</translation>
    </message>
</context>
</TS>
