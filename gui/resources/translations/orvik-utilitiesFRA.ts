<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>À propos des utilitaires Orvik</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Utilitaires Orvik</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Utilitaire de maintenance des scanners Orvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>Insérer la mire</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Insérez la mire de calibrage comme illustré</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Contrôle de l&apos;étalonnage à 600 ppp</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Niveau de gris</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Niveaux de couleur</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Colonnes défectueuses : %1 (au plus %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Écart des moyennes des caméras : %1 niveaux (au plus %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Plus grand saut de jonction : %1 niveaux (au plus %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Contrôle de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Dossier du rapport de contrôle</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Impossible d&apos;écrire le rapport : %1</translation>
    </message>
    <message>
        <source>Calibration report...</source>
        <translation>Rapport d&apos;étalonnage...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Le rapport a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>caméra %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Caméras trop claires (écrêtées à 255) : aucune</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Caméras trop claires (écrêtées à 255) : %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Rapport de calibrage</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Dossier du rapport de calibrage</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Impossible d&apos;écrire le rapport : %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>caméra %1 : %2 pixels, %3 avec un gain de 4095, %4 saturés</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>caméra %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Gain (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Le rapport a été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Raccord automatique</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Lancer le diagnostic</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Interface usine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>Raccord</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Droite/Gauche</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Avant/Arrière</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Appliquer le raccord</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Annuler le raccord</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Vitesse du moteur</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Appliquer la vitesse</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Délai de chargement</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Appliquer le délai</translation>
    </message>
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1, caméra %2, %3 ppp</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>Appliquer la position</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Appliquer la fin du papier</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Position d&apos;attente du papier</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Fin du papier</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Utilitaires Orvik</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Modèle du scanner</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Délai de veille (min)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôler</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Numériser à nouveau la mire et mesurer l&apos;uniformité de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Utilities version</source>
        <translation>Version des utilitaires</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>Enregistrer le &amp;trafic USB dans un fichier...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>Enregistrer le trafic USB avec les &amp;données de numérisation dans un fichier...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>&amp;Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Créer un &amp;rapport de service...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>enregistrement du trafic USB dans %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>Enregistrer le trafic USB avec les données de numérisation : une page numérisée peut être confidentielle ; n&apos;envoyez cet enregistrement que là où la page peut aller</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>Enregistrer le trafic USB dans un fichier (données de numérisation par longueur et somme de contrôle seulement)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;enregistrement dans %1 : %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Seul un scanner en USB peut être enregistré : celui-ci est joint par le réseau.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Créer un rapport de service</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Impossible d&apos;écrire le rapport de service dans %1 : %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>Le rapport de service a été écrit dans %1 (%2 fichiers).</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Mettre à jour le micrologiciel depuis un fichier</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Fichier du micrologiciel</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Choisir le fichier du micrologiciel</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Vitesse de retour</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>aucun scanner</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">Enregistrement du délai de veille</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Erreur 101 - Échec de communication avec le scanner</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Erreur 102 - Échec de communication avec le scanner</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Transfert du micrologiciel</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Transfert du micrologiciel</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Ne pas éteindre</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Ne pas ouvrir le scanner</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>Un nouveau micrologiciel est disponible, l&apos;installer automatiquement ?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation type="vanished">Afficher le rapport de calibrage (niveau de noir et gain sur toute la ligne) ?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Préparation du scanner</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Couleur, référence noire, 600 ppp</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Couleur, référence blanche, 600 ppp</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Niveaux de gris, référence noire, 600 ppp</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Niveaux de gris, référence blanche, 600 ppp</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Couleur, référence noire, 1200 ppp</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Couleur, référence blanche, 1200 ppp</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Niveaux de gris, référence noire, 1200 ppp</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Niveaux de gris, référence blanche, 1200 ppp</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Envoi des tables de correction</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Auto-calibrage du scanner</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Enregistrement de l&apos;état de calibrage</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Raccord automatique</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation>les données reçues n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Téléchargement du micrologiciel</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Le micrologiciel n&apos;a pas pu être téléchargé : </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Enregistrement du bloc de paramètres</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Enregistrement du bloc de calibrage</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>le micrologiciel n&apos;est téléchargé qu&apos;en https ; settings.xml, section Web, ServerBase vaut </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Pas de contrôle : la feuille est trop courte (170 mm au moins)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Pas de contrôle : aucune feuille dans le scanner</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Pas de contrôle : le scanner a interrompu la numérisation</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Pas de contrôle : arrêté</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Pas de contrôle : le scanner n&apos;a pas fourni les données</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Contrôle de l&apos;étalonnage : numérisation en gris</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Contrôle de l&apos;étalonnage : numérisation en couleur</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Contrôler l&apos;étalonnage maintenant (numériser à nouveau la mire et la mesurer) ?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>La réponse dépasse 4096 caractères et n&apos;est pas prise en compte.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>la version du micrologiciel du scanner n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>le bloc d&apos;étalonnage n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>une requête au scanner a échoué</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>une capture de la mire d&apos;étalonnage est revenue incomplète</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>une capture de la mire d&apos;étalonnage était invraisemblable (blanc pas nettement au-dessus du noir dans une caméra)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>un bloc écrit dans le scanner n&apos;a pas été relu tel qu&apos;il avait été envoyé</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>le scanner n&apos;a pas démarré son auto-étalonnage</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>le scanner ne répond plus</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>le scanner était encore occupé à l&apos;expiration du délai</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>l&apos;étalonnage a été arrêté</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>le bloc d&apos;étalonnage a été écrit, mais l&apos;écriture n&apos;a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>le bloc d&apos;étalonnage n&apos;a pas pu être écrit : l&apos;état d&apos;étalonnage du scanner est inconnu</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>le scanner n&apos;a pas démarré son raccord automatique</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>En attente du scanner</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Pas de contrôle : la feuille n&apos;est pas la mire de calibrage</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>Le bloc de paramètres lu depuis le scanner est endommagé (sa somme de contrôle est fausse) : lancez d&apos;abord le diagnostic avec correction automatique</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Échec - le bloc relu depuis le scanner n&apos;est pas le bloc envoyé</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Bloc de paramètres endommagé (somme de contrôle fausse) : valeurs affichées telles que lues - lancez le diagnostic avec correction automatique</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Bloc de calibrage endommagé (somme de contrôle fausse) : calibrez le scanner pour le réparer</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>le client HTTP n&apos;a pas pu être démarré</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>le fichier CA %1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>le fichier CA %1 : plus long que %2 octets</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>le fichier CA %1 : %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>arrêté sur demande</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>le serveur a annoncé %1 octets, plus que les %2 acceptés</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>la réponse du serveur n&apos;est pas un fichier cabinet</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec le statut %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>le fichier cabinet fait %1 octets, plus que les %2 acceptés</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>d&apos;autres données suivent la fin du fichier cabinet de %1 octets</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>le fichier cabinet s&apos;arrête après %1 de ses %2 octets</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>aucun serveur web n&apos;est défini</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>le texte de version publié n&apos;est pas une version</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>le fichier cabinet est plus long que les %1 octets acceptés</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>Le mot de passe d&apos;usine enregistré dans le fichier de paramètres %1 est endommagé ; définissez-en un nouveau.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>afficher les blocs de réglages et d&apos;étalonnage du scanner, ou lire un bloc brut</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>les champs nommés des blocs 7 et 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>les octets bruts d&apos;un bloc quelconque</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is also reported as the utility always
does (a message and a line in the activity log). Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation type="vanished">dump : trouve le scanner comme &apos;info&apos;, lit son bloc de réglages (bloc 7) et son
bloc d&apos;étalonnage (bloc 23) et affiche leurs champs nommés : mise en veille, les
quatre jeux de raccord, vitesse du moteur, fin et positionnement du papier, délai
de chargement, version des réglages, les mots d&apos;état d&apos;étalonnage et la vitesse de
rembobinage, chaque bloc avec le verdict de sa somme de contrôle. Un bloc dont la
somme est fausse est aussi signalé comme le programme le fait toujours (un message
et une ligne dans le journal d&apos;activité). N&apos;écrit rien dans le scanner.

read : lit LENGTH octets (1 à 10485760) du bloc ID tel que le scanner le garde
(commandes 112 et 150) et écrit les octets bruts dans FILE (-o ou --output), ou sur
la sortie standard si ce n&apos;est pas un terminal ; les messages vont alors sur la
sortie d&apos;erreur. Un bloc plus court que LENGTH revient entier, avec une note sur sa
taille. Identifiants : 3 et 4 les tables de correction 600 dpi, 7 les réglages, 10
et 11 les tables de tons, 12 et 13 les tables de correction 1200 dpi, 23
l&apos;étalonnage. L&apos;identifiant 1 est refusé : pour la commande de lecture, il
sélectionne les données d&apos;image. N&apos;écrit rien dans le scanner.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>l&apos;identifiant de bloc doit être un nombre de 0 à 2147483647</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>la longueur doit être un nombre d&apos;octets de 1 à %1</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>le bloc 1 ne peut pas être lu : pour la commande de lecture (150), l&apos;identifiant 1 sélectionne les données d&apos;image d&apos;une numérisation, pas un bloc enregistré</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>étalonner le scanner (le bouton Étalonner), avec un rapport si souhaité</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">Exécute la séquence du bouton Étalonner. Demande d&apos;abord « Insert Calibration
target as shown » sous forme de question o/N (--yes y répond). Les scanners dont le
micrologiciel est antérieur à 1.07 sont étalonnés par le programme : captures noir
et blanc à 600 et 1200 dpi, tables de correction calculées et envoyées, environ
quatre minutes d&apos;attentes fixes plus les transferts ; un micrologiciel plus récent
s&apos;étalonne lui-même pendant que le programme attend. Sur un terminal, une barre de
progression montre l&apos;étape en cours ; sinon chaque étape est une simple ligne.
Se termine par « Terminé » ou « Échec ».

--report DIR  après un étalonnage complet par le programme, écrit dans DIR (créé
              s&apos;il manque), par résolution, calibration-600dpi.csv / -1200dpi.csv
              (une ligne par pixel : caméra, chaque mot de noir et de gain,
              moyennes saturées) et calibration-600dpi.svg / -1200dpi.svg (niveau
              de noir et gain le long de la ligne, caméra par caméra), ainsi que
              summary.txt : par caméra, les pixels dont le gain a fini à 4095 ou
              dont la moyenne a saturé. Après « Échec », aucun rapport n&apos;est
              écrit ; une ligne le dit et pourquoi.

Code de sortie 0 seulement pour « Terminé » ; 1 pour « Échec », une question
annulée, un scanner refusé ou un rapport qui n&apos;a pas pu être écrit ; 2 pour une
ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>moyennes des caméras (niveaux)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>caméra %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>renumériser la mire et mesurer la régularité de l&apos;étalonnage obtenu</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side) and the defective columns (more
than 12 levels from the median of their 8 neighbours either side). Ends with &quot;Pass&quot;
or &quot;Fail&quot; and the figures: pass when the spread is at most 4 levels, every seam
step at most 3 and no column defective.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed (no verdict then: no JSON object, the reason on standard
error) or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">Demande « Insert Calibration target as shown » sous forme de question o/N (--yes
y répond) ; la mire d&apos;étalonnage ou une feuille blanche unie d&apos;au moins 170 mm
convient. La numérise ensuite à 600 dpi sur toute la ligne du capteur, en gris puis
en couleur, avec une barre de progression sur un terminal, et mesure 100 mm de la
feuille après ses 60 premiers mm : par caméra et par canal le niveau moyen, l&apos;écart
des moyennes des caméras, la marche à chacun des quatre raccords de caméras (16
colonnes de chaque côté) et les colonnes défectueuses (à plus de 12 niveaux de la
médiane de leurs 8 voisines de chaque côté). Se termine par « Réussi » ou « Échec »
et les valeurs : réussi quand l&apos;écart est d&apos;au plus 4 niveaux, chaque marche d&apos;au
plus 3 et aucune colonne défectueuse.

--report DIR  écrit dans DIR (créé s&apos;il manque) calibration-check.csv (une ligne
              par colonne : sa position, caméra, niveaux gris, rouge, vert et bleu,
              défectueuse ou non) et calibration-check.svg (le profil le long de la
              ligne avec les limites des caméras et les colonnes défectueuses
              marquées).

Code de sortie 0 pour « Réussi » ; 1 pour « Échec », ainsi que pour une question
annulée, un scanner refusé, une numérisation qui a échoué (pas de verdict alors :
pas d&apos;objet JSON, la raison sur la sortie d&apos;erreur) ou un rapport qui n&apos;a pas pu
être écrit ; 2 pour une ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>afficher les sommes de contrôle de bloc et d&apos;image de fichiers</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Affiche, pour chaque fichier, ses sommes de contrôle de bloc et d&apos;image telles
qu&apos;elles figurent dans une charge utile (octet de poids fort en premier) et si le
fichier se termine par une somme de bloc valide, comme doit le faire un bloc de
réglages lu dans le scanner. N&apos;a pas besoin de scanner.

Un fichier illisible (un dossier, un périphérique, un tube, un fichier de plus de
10485760 octets) reçoit une ligne sur la sortie d&apos;erreur ; les autres sont quand
même affichés, et le code de sortie est alors 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>%1 n&apos;accepte rien après lui</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 attend le shell : %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>indiquez une commande</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 accepte une commande, pas « %2 »</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>pas de commande %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Essayez « %1 » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 doit être %2, pas « %3 »</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 doit être un nombre entier %2, pas « %3 »</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 doit être un nombre entier de -2147483648 à 2147483647, pas « %2 »</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>indiquez l&apos;un de : %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>pas de sous-commande %1 (il y a %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 ne doit pas être vide</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Sous-commandes :</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Demande d&apos;abord le mot de passe d&apos;usine (non affiché pendant la saisie) ;
--password-stdin le lit plutôt sur la première ligne de l&apos;entrée standard. Un mot
de passe faux ne change rien et se termine avec le code 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json affiche plutôt le résultat comme un objet JSON sur la sortie standard (ses
clés sont listées dans le manuel) ; messages et questions vont alors sur la sortie
d&apos;erreur. Une commande qui échoue avant d&apos;avoir un résultat n&apos;affiche aucun objet
et se termine avec son code habituel.
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable or a value is out of range it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation type="vanished">Lit le bloc de réglages du scanner et vérifie chaque valeur par rapport à sa plage
admise, comme la page de diagnostic, en nommant chaque valeur hors plage. Quand la
version des réglages est inutilisable ou qu&apos;une valeur est hors plage, demande s&apos;il
faut lancer l&apos;autocorrection (--yes répond Oui). L&apos;autocorrection réécrit le bloc
avec des valeurs réparées : chaque valeur de raccord %1, mise en veille %2 minutes,
délai de chargement %3 ms, et vitesse du moteur, fin et positionnement du papier
remis seulement s&apos;ils sont hors plage ; lancez ensuite l&apos;étalonnage et
&apos;stitch auto&apos;. Avec --autocorrect, l&apos;autocorrection s&apos;exécute aussitôt, sans la
vérification.

Code de sortie 0 quand chaque valeur est passée ou que le bloc relu après
l&apos;autocorrection est le bloc écrit ; 1 sinon (aussi quand le bloc de réglages n&apos;a
pas pu être lu entier : rien n&apos;est écrit alors).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>vérifier les réglages enregistrés du scanner et proposer l&apos;autocorrection</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>installer le micrologiciel depuis un fichier cabinet ou le serveur web du fabricant</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>installer le micrologiciel depuis un cabinet sur le disque</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>afficher le micrologiciel publié par le serveur web du fabricant et celui du scanner</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>télécharger et installer un micrologiciel plus récent depuis le serveur du fabricant</translation>
    </message>
    <message>
        <source>install: finds the scanner as &apos;info&apos; does, asks the firmware warning (message 105)
as a y/N question (--yes answers it), then checks the cabinet&apos;s descriptor and both
images with the file checksum and writes them as blocks 1 and 2, waiting 40 s after
the first and 30 s after the second (do not power off or unplug the scanner
meanwhile). It ends with the message the utility shows: &quot;Please power cycle scanner
and restart software&quot; when done, &quot;Error 13. Data corrupt&quot; for a cabinet that is
missing, damaged or incomplete (nothing is sent then), &quot;Error 02. Scanner Error. 
 Firmware image update failed&quot; for an image that does not match its descriptor or
a transfer the scanner refused. A cabinet set that spans several files is read from
its first file only.
Exit status: 0 installed, 1 not installed (declined, refused or failed), 2 usage.

check: asks the maker&apos;s web server (settings.xml, section Web, ServerBase) which
scanner firmware it publishes, and prints that version and the scanner&apos;s. Exit
status: 0 up to date, 100 newer firmware is published, 1 when either version cannot
be had (no server set, the server unreachable, the scanner refused).

update: checks as &apos;check&apos; does; when newer firmware is published, asks &quot;new firmware
is available, autoinstall ?&quot; (--yes answers it), downloads the published cabinet with
a progress bar of the bytes received and installs it as the desktop utility does (the
installer asks its own warning first). Exit status: 0 up to date or installed, 1
otherwise.
</source>
        <translation>install : trouve le scanner comme &apos;info&apos;, pose l&apos;avertissement du micrologiciel
(message 105) sous forme de question o/N (--yes y répond), vérifie ensuite le
descripteur du cabinet et les deux images avec la somme de fichier et les écrit
comme blocs 1 et 2, en attendant 40 s après le premier et 30 s après le second (ne
pas éteindre ni débrancher le scanner pendant ce temps). Se termine par le message
que montre le programme : « Please power cycle scanner and restart software » une
fois fini, « Error 13. Data corrupt » pour un cabinet absent, endommagé ou
incomplet (rien n&apos;est envoyé alors), « Error 02. Scanner Error. Firmware image
update failed » pour une image qui ne correspond pas à son descripteur ou un
transfert refusé par le scanner. Un jeu de cabinets sur plusieurs fichiers n&apos;est lu
que depuis son premier fichier.
Code de sortie : 0 installé, 1 non installé (décliné, refusé ou échoué),
2 utilisation.

check : demande au serveur web du fabricant (settings.xml, section Web,
ServerBase) quel micrologiciel il publie, et affiche cette version et celle du
scanner. Code de sortie : 0 à jour, 100 un micrologiciel plus récent est publié,
1 quand l&apos;une des versions est indisponible (pas de serveur, serveur injoignable,
scanner refusé).

update : vérifie comme &apos;check&apos; ; si un micrologiciel plus récent est publié, demande
« new firmware is available, autoinstall ? » (--yes y répond), télécharge le
cabinet publié avec une barre de progression des octets reçus et l&apos;installe comme
le programme de bureau (l&apos;installateur pose d&apos;abord son propre avertissement).
Code de sortie : 0 à jour ou installé, 1 sinon.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>trouver le scanner et afficher son modèle, son micrologiciel et la version du programme</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Cherche le scanner sur chaque transport (Ethernet d&apos;abord quand les réglages de
connexion le choisissent), refuse un modèle que le programme ne prend pas en
charge, lit les blocs de réglages et d&apos;étalonnage du scanner, et affiche le modèle,
le micrologiciel du scanner, la version du programme et le délai de mise en veille.
Si le scanner est absent, non pris en charge ou si son bloc d&apos;étalonnage ne peut
pas être lu, affiche le refus et se termine avec le code 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>définir le mot de passe de la feuille des réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Demande deux fois un nouveau mot de passe d&apos;usine (non affiché pendant la saisie)
et l&apos;enregistre pour le champ de mot de passe du programme de bureau : 1 à 31
caractères, sans caractères de contrôle. Seul un hachage salé est gardé, dans
settings.xml (section Factory_Interface, PasswordHash) ; supprimez cette valeur pour
revenir au mot de passe livré. N&apos;a pas besoin de scanner.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Opérations de maintenance d&apos;un scanner Orvik depuis un terminal.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation type="vanished">  --simulate[=PROFILE]  parler au scanner virtuel intégré au lieu d&apos;un vrai ;
                        PROFILE est le texte de profil de ORVIK_VIRTUAL_SCANNER, par
                        exemple model=52,firmware=1.07 (vide : le scanner par défaut)
  --yes, -y             répondre Oui à chaque question (et OK à l&apos;invite de la mire) ;
                        sans elle, les questions sont lues sur l&apos;entrée standard, et
                        l&apos;absence d&apos;entrée vaut Non
  --verbose             afficher aussi les lignes de périphérique du composant USB
                        (chemin, vitesse, points d&apos;accès) sur la sortie d&apos;erreur ;
                        elles sont toujours dans sa trace
  --help, -h            afficher ce texte ; &apos;orvik-cli help COMMAND&apos; affiche celui
                        d&apos;une commande
  --version             afficher la version du programme
  --completion bash     afficher le script de complétion bash des commandes et
                        options
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C (SIGINT) ou SIGTERM arrête un étalonnage ou une installation de
micrologiciel à son prochain point sûr, avec le résultat d&apos;une exécution échouée ;
le programme se termine alors avec le code 130 ou 143. Un second le termine
aussitôt. À une question ou à l&apos;invite du mot de passe, le premier le termine
aussitôt, comme un Non, avec le terminal tel qu&apos;il était. Une sortie qui ne peut
pas être écrite (un disque plein, un tube fermé) donne le code de sortie 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>numériser une page dans un fichier PNG, PNM ou TIFF</translation>
    </message>
    <message>
        <source>Scans the page in the scanner to FILE, through the same scan path as the SANE
backend. FILE ends in .png, .pnm (.ppm, .pgm, .pbm) or .tif/.tiff, which chooses the
format; it is written only once the page is whole. On a terminal a progress bar
counts the lines received against the most the area can hold (the page may end
before).
FILE is checked before the scan starts (its folder, what stands there, a TIFF&apos;s
4 GiB). A file replaced keeps its mode and owner. A stop (Ctrl+C) while the image is
written ends before FILE is put in place: the old FILE stays, no temporary file is
left.

--mode        color (default), gray or lineart (1 bit, black below half grey)
--resolution  dots per inch (default 300), one the scanner offers: 100 to 600 and
              1200 natively, 800, 1600 and 2400 enlarged from 600
--area        X,Y,W,H in mm from the scanner&apos;s origin (default: the whole width and
              279.4 mm down)
--output, -o  the image file (required)

Exit status 0 for a whole page; 1 for no scanner, no paper, a jam, a failed transfer
or a file that could not be written; 2 for a wrong command line; 130 when stopped by
Ctrl-C (SIGINT), 143 by SIGTERM.
</source>
        <translation>Numérise la page du scanner dans FILE, par le même chemin que le backend SANE.
FILE se termine par .png, .pnm (.ppm, .pgm, .pbm) ou .tif/.tiff, ce qui choisit le
format ; il n&apos;est écrit qu&apos;une fois la page entière. Sur un terminal, une barre de
progression compte les lignes reçues par rapport au maximum que la zone peut
contenir (la page peut finir avant).
FILE est vérifié avant le début de la numérisation (son dossier, ce qui s&apos;y
trouve, les 4 Gio d&apos;un TIFF). Un fichier remplacé garde son mode et son
propriétaire. Un arrêt (Ctrl+C) pendant l&apos;écriture de l&apos;image se termine avant que
FILE soit mis en place : l&apos;ancien FILE reste, aucun fichier temporaire ne reste.

--mode        color (par défaut), gray ou lineart (1 bit, noir sous le gris moyen)
--resolution  points par pouce (300 par défaut), une que le scanner offre : 100 à
              600 et 1200 en natif, 800, 1600 et 2400 agrandies depuis 600
--area        X,Y,W,H en mm depuis l&apos;origine du scanner (par défaut : toute la
              largeur et 279,4 mm vers le bas)
--output, -o  le fichier image (obligatoire)

Code de sortie 0 pour une page entière ; 1 pour pas de scanner, pas de papier, un
bourrage, un transfert échoué ou un fichier qui n&apos;a pas pu être écrit ; 2 pour une
ligne de commande erronée ; 130 si arrêté par Ctrl-C (SIGINT), 143 par SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Positionnement du papier</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Fin du papier</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Enregistre N comme vitesse du moteur et envoie le bloc de réglages, comme le fait
« Set Motor Speed » de la page « Manual Stitch ». Aucune limite n&apos;est appliquée (le
diagnostic accepte %1 à %2). Fait partie de l&apos;interface d&apos;usine.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Enregistre MS (%1 à %2 millisecondes) comme délai de chargement et envoie le bloc
de réglages, comme le fait « Set Load Delay » de la page « Manual Stitch ». Une
valeur hors plage est refusée sans rien envoyer (code de sortie 1). Fait partie de
l&apos;interface d&apos;usine.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Enregistre N comme positionnement ou fin du papier et envoie le bloc de réglages,
comme le font « Set paper stage » et « Set paper end » de la page « Paper
Staging ». Aucune limite n&apos;est appliquée (le diagnostic accepte un positionnement
de %1 à %2 et une fin de %3 à %4). Fait partie de l&apos;interface d&apos;usine.
</translation>
    </message>
    <message>
        <source>Writes the power save time as the main window&apos;s Apply does: the accepted range is %1 to
%2 minutes; a number outside it is reported and written as Apply writes it (above %2
becomes %2, below %1 keeps the stored time), and power save is switched on in every
case. The whole settings block is sent, with the other values as the scanner holds
them. When the settings block did not arrive whole (a failed, short or corrupted
read), nothing is written and the exit status is 1.
</source>
        <translation>Écrit le délai de mise en veille comme le fait Appliquer dans la fenêtre
principale : la plage admise est de %1 à %2 minutes ; un nombre hors plage est
signalé et écrit comme Appliquer l&apos;écrit (au-dessus de %2 il devient %2, en
dessous de %1 le délai enregistré reste), et la mise en veille est activée dans
tous les cas. Le bloc de réglages entier est envoyé, avec les autres valeurs telles
que le scanner les garde. Si le bloc de réglages n&apos;est pas arrivé entier (une
lecture échouée, courte ou corrompue), rien n&apos;est écrit et le code de sortie est 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>de millisecondes de %1 à %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>de minutes de %1 à %2 (un nombre plus grand donne %2, un plus petit garde le délai enregistré)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>définir la vitesse du moteur du scanner</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>définir le délai de chargement du scanner en millisecondes</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>définir le positionnement ou la fin du papier</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>définir la vitesse de rembobinage (slow ou fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Définit la vitesse de rembobinage dans le bloc d&apos;étalonnage du scanner (1 lente,
3 rapide) et envoie le bloc, comme la page « Rewind speed » ; le bloc est envoyé
même si la vitesse était déjà celle choisie.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>définir le délai de mise en veille en minutes (Appliquer de la fenêtre principale)</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation type="vanished">show   affiche les deux jeux de raccord (600 et 1200 dpi, cinq valeurs
       Droite/Gauche et cinq Avant/Arrière chacun), la vitesse du moteur et le
       délai de chargement.
set    enregistre les cinq valeurs de chaque groupe donné dans le jeu de la
       résolution (600 dpi si --dpi est omis) et envoie le bloc de réglages, comme
       « Set Stitch ». Une valeur n&apos;est prise que sous la limite de son jeu :
       Droite/Gauche %1 à 600 dpi et %2 à 1200 dpi, Avant/Arrière %3 et %4 ; les
       valeurs égales ou supérieures sont signalées comme non prises et le code
       de sortie est 1, les autres sont quand même envoyées.
auto   demande la mire d&apos;étalonnage (Entrée ; --yes y répond) et lance la routine
       de raccord automatique du scanner, en attendant tant que le scanner est
       occupé, au plus le temps réglé sous Scanner/RoutineTimeLimitSeconds dans
       settings.xml, puis relit le bloc de réglages avec les nouvelles valeurs.
       Affiche « Terminé » (code 0) ou « Échec » (code 1) quand le scanner a cessé
       de répondre, est resté occupé trop longtemps ou que le bloc n&apos;a pas pu être
       relu.

show et set font partie de l&apos;interface d&apos;usine.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>afficher ou définir les valeurs de raccord, ou lancer le raccord automatique</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>afficher les deux jeux de raccord, la vitesse du moteur et le délai de chargement</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>enregistrer des valeurs de raccord et envoyer le bloc de réglages</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>lancer le raccord automatique du scanner</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>indiquez --right-left ou --front-back, chacun comme cinq entiers séparés par des virgules</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>utiliser le scanner avec ces identifiants USB (de lsusb)</translation>
    </message>
    <message>
        <source>Makes the utilities look for the scanner with USB vendor id VID and product id PID
(hexadecimal, as lsusb shows them: &apos;Bus 001 Device 005: ID VID:PID ...&apos;). The ids go
into your settings file ($XDG_CONFIG_HOME/orvik/usb.conf, ~/.config/orvik/usb.conf by
default); its other lines and comments stay as they are. The environment variables
ORVIK_USB_VID and ORVIK_USB_PID still override it. Then writes the udev rule that
lets you open the scanner without root beside it (70-orvik-scanner.rules), and
prints the rule and the commands that install it (the rule the package installs
names placeholder ids and is inactive).
</source>
        <translation>Fait chercher par les programmes le scanner d&apos;identifiant fabricant USB VID et
d&apos;identifiant produit PID (en hexadécimal, comme lsusb les montre : &apos;Bus 001 Device
005: ID VID:PID ...&apos;). Les identifiants vont dans votre fichier de réglages
($XDG_CONFIG_HOME/orvik/usb.conf, ~/.config/orvik/usb.conf par défaut) ; ses autres
lignes et commentaires restent tels quels. Les variables d&apos;environnement
ORVIK_USB_VID et ORVIK_USB_PID l&apos;emportent toujours. Écrit ensuite à côté la règle
udev qui vous permet d&apos;ouvrir le scanner sans root (70-orvik-scanner.rules), et
affiche la règle et les commandes qui l&apos;installent (la règle installée par le
paquet nomme des identifiants fictifs et est inactive).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>« %1 » n&apos;est pas VID:PID (deux nombres hexadécimaux de 1 à ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>aucun mot de passe d&apos;usine donné ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>mot de passe d&apos;usine erroné ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Nouveau mot de passe d&apos;usine : </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Saisissez-le à nouveau : </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>aucun mot de passe donné ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>les deux saisies diffèrent ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>le dossier des réglages est inutilisable ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Mot de passe d&apos;usine changé.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>le mot de passe est vide ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>le champ du mot de passe accepte au plus 31 caractères ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>le mot de passe contient des caractères de contrôle ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>le mot de passe n&apos;a pas pu être haché ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>le mot de passe dépasse %1 octets ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>écart des moyennes des caméras</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>marches aux raccords</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>colonnes défectueuses</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>niveaux</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>au plus</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is damaged: its fields are shown as read,
marked (--json: &quot;damaged&quot;: true), and it is also reported as the utility always
does (a message and a line in the activity log). Exit status 1 when a block is
damaged or could not be read. Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. A whole block
that ends in a checksum (3, 4, 7, 10 to 13, 23) and fails it is written as read,
with a warning, and the exit status is 1. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation>dump : trouve le scanner comme &apos;info&apos;, lit son bloc de réglages (bloc 7) et son
bloc d&apos;étalonnage (bloc 23) et affiche leurs champs nommés : mise en veille, les
quatre jeux de raccord, vitesse du moteur, fin et positionnement du papier, délai
de chargement, version des réglages, les mots d&apos;état d&apos;étalonnage et la vitesse de
rembobinage, chaque bloc avec le verdict de sa somme de contrôle. Un bloc dont la
somme est fausse est endommagé : ses champs sont affichés tels que lus, marqués
(--json : &quot;damaged&quot;: true), et il est aussi signalé comme le programme le fait
toujours (un message et une ligne dans le journal d&apos;activité). Code de sortie 1
quand un bloc est endommagé ou n&apos;a pas pu être lu. N&apos;écrit rien dans le scanner.

read : lit LENGTH octets (1 à 10485760) du bloc ID tel que le scanner le garde
(commandes 112 et 150) et écrit les octets bruts dans FILE (-o ou --output), ou sur
la sortie standard si ce n&apos;est pas un terminal ; les messages vont alors sur la
sortie d&apos;erreur. Un bloc plus court que LENGTH revient entier, avec une note sur sa
taille. Un bloc entier qui se termine par une somme de contrôle (3, 4, 7, 10 à 13,
23) et qui ne la vérifie pas est écrit tel que lu, avec un avertissement, et le
code de sortie est 1. Identifiants : 3 et 4 les tables de correction 600 dpi, 7
les réglages, 10 et 11 les tables de tons, 12 et 13 les tables de correction
1200 dpi, 23 l&apos;étalonnage. L&apos;identifiant 1 est refusé : pour la commande de
lecture, il sélectionne les données d&apos;image. N&apos;écrit rien dans le scanner.
</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;. Every block written is read back and compared; a scanner
that does not give the correction tables back cannot show them: they count as
sent, and a line (and the activity log, the report&apos;s summary.txt and --json&apos;s
tables_not_compared) says which were not compared.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation>Exécute la séquence du bouton Étalonner. Demande d&apos;abord « Insert Calibration
target as shown » sous forme de question o/N (--yes y répond). Les scanners dont le
micrologiciel est antérieur à 1.07 sont étalonnés par le programme : captures noir
et blanc à 600 et 1200 dpi, tables de correction calculées et envoyées, environ
quatre minutes d&apos;attentes fixes plus les transferts ; un micrologiciel plus récent
s&apos;étalonne lui-même pendant que le programme attend. Sur un terminal, une barre de
progression montre l&apos;étape en cours ; sinon chaque étape est une simple ligne.
Se termine par « Terminé » ou « Échec ». Chaque bloc écrit est relu et comparé ;
un scanner qui ne rend pas les tables de correction ne peut pas les montrer :
elles comptent comme envoyées, et une ligne (ainsi que le journal d&apos;activité, le
summary.txt du rapport et tables_not_compared de --json) dit lesquelles n&apos;ont pas
été comparées.

--report DIR  après un étalonnage complet par le programme, écrit dans DIR (créé
              s&apos;il manque), par résolution, calibration-600dpi.csv / -1200dpi.csv
              (une ligne par pixel : caméra, chaque mot de noir et de gain,
              moyennes saturées) et calibration-600dpi.svg / -1200dpi.svg (niveau
              de noir et gain le long de la ligne, caméra par caméra), ainsi que
              summary.txt : par caméra, les pixels dont le gain a fini à 4095 ou
              dont la moyenne a saturé. Après « Échec », aucun rapport n&apos;est
              écrit ; une ligne le dit et pourquoi.

Code de sortie 0 seulement pour « Terminé » ; 1 pour « Échec », une question
annulée, un scanner refusé ou un rapport qui n&apos;a pas pu être écrit ; 2 pour une
ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>échantillons à 255 (%)</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side), the defective columns (more
than 12 levels from the median of their 8 neighbours either side) and the share of
the camera&apos;s samples at 255, the top code: a camera clipped there is too bright
(99 % of its samples at 255 in a channel, 75 % in grey, or 90 % while the other
cameras have twice its share below 255). Ends with &quot;Pass&quot; or &quot;Fail&quot; and the
figures: pass when the spread is at most 4 levels, every seam step at most 3, no
column defective and no camera too bright. A sheet that is not the calibration
target (more than 5 % of its columns darker than 128 or changing down the sheet)
gives no verdict: &quot;No check: the sheet is not the calibration target&quot;.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed or a sheet that is not the target (no verdict then: no
JSON object, the reason on standard error) or a report that could not be written; 2
for a wrong command line.
</source>
        <translation>Demande « Insert Calibration target as shown » sous forme de question o/N (--yes
y répond) ; la mire d&apos;étalonnage ou une feuille blanche unie d&apos;au moins 170 mm
convient. La numérise ensuite à 600 dpi sur toute la ligne du capteur, en gris puis
en couleur, avec une barre de progression sur un terminal, et mesure 100 mm de la
feuille après ses 60 premiers mm : par caméra et par canal le niveau moyen, l&apos;écart
des moyennes des caméras, la marche à chacun des quatre raccords de caméras (16
colonnes de chaque côté), les colonnes défectueuses (à plus de 12 niveaux de la
médiane de leurs 8 voisines de chaque côté) et la part des échantillons de la
caméra à 255, le code maximal : une caméra écrêtée là est trop claire (99 % de ses
échantillons à 255 dans un canal, 75 % en gris, ou 90 % quand les autres caméras
ont le double de sa part sous 255). Se termine par « Réussi » ou « Échec » et les
valeurs : réussi quand l&apos;écart est d&apos;au plus 4 niveaux, chaque marche d&apos;au plus 3,
aucune colonne défectueuse et aucune caméra trop claire. Une feuille qui n&apos;est pas
la mire d&apos;étalonnage (plus de 5 % de ses colonnes plus sombres que 128 ou variant
le long de la feuille) ne donne pas de verdict : « Pas de contrôle : la feuille
n&apos;est pas la mire de calibrage ».

--report DIR  écrit dans DIR (créé s&apos;il manque) calibration-check.csv (une ligne
              par colonne : sa position, caméra, niveaux gris, rouge, vert et bleu,
              défectueuse ou non) et calibration-check.svg (le profil le long de la
              ligne avec les limites des caméras et les colonnes défectueuses
              marquées).

Code de sortie 0 pour « Réussi » ; 1 pour « Échec », ainsi que pour une question
annulée, un scanner refusé, une numérisation qui a échoué ou une feuille qui n&apos;est
pas la mire (pas de verdict alors : pas d&apos;objet JSON, la raison sur la sortie
d&apos;erreur) ou un rapport qui n&apos;a pas pu être écrit ; 2 pour une ligne de commande
erronée.
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable, a value is out of range or the block is damaged (it arrived
whole but its checksum is wrong) it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation>Lit le bloc de réglages du scanner et vérifie chaque valeur par rapport à sa plage
admise, comme la page de diagnostic, en nommant chaque valeur hors plage. Quand la
version des réglages est inutilisable, qu&apos;une valeur est hors plage ou que le bloc
est endommagé (il est arrivé entier mais sa somme de contrôle est fausse), demande
s&apos;il faut lancer l&apos;autocorrection (--yes répond Oui). L&apos;autocorrection réécrit le bloc
avec des valeurs réparées : chaque valeur de raccord %1, mise en veille %2 minutes,
délai de chargement %3 ms, et vitesse du moteur, fin et positionnement du papier
remis seulement s&apos;ils sont hors plage ; lancez ensuite l&apos;étalonnage et
&apos;stitch auto&apos;. Avec --autocorrect, l&apos;autocorrection s&apos;exécute aussitôt, sans la
vérification.

Code de sortie 0 quand chaque valeur est passée ou que le bloc relu après
l&apos;autocorrection est le bloc écrit ; 1 sinon (aussi quand le bloc de réglages n&apos;a
pas pu être lu entier : rien n&apos;est écrit alors).
</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time, and marks a block
that arrived whole but fails its checksum as damaged (its values are shown as
read; --json: &quot;damaged&quot;: true). When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation>Cherche le scanner sur chaque transport (Ethernet d&apos;abord quand les réglages de
connexion le choisissent), refuse un modèle que le programme ne prend pas en
charge, lit les blocs de réglages et d&apos;étalonnage du scanner, et affiche le modèle,
le micrologiciel du scanner, la version du programme et le délai de mise en veille,
et marque comme endommagé un bloc arrivé entier mais dont la somme de contrôle est
fausse (ses valeurs sont affichées telles que lues ; --json : &quot;damaged&quot;: true).
Si le scanner est absent, non pris en charge ou si son bloc d&apos;étalonnage ne peut
pas être lu, affiche le refus et se termine avec le code 1.
</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --record FILE         write every escape the USB component carries in this run
                        into FILE, one JSON line each, for a developer to read or
                        replay (scan data by length and checksum only)
  --record-scan-data    with --record: keep the scanned images&apos; bytes in FILE too;
                        a scanned page may be confidential, so send such a record
                        only where the page itself may go
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation>  --simulate[=PROFILE]  parler au scanner virtuel intégré au lieu d&apos;un vrai ;
                        PROFILE est le texte de profil de ORVIK_VIRTUAL_SCANNER, par
                        exemple model=52,firmware=1.07 (vide : le scanner par défaut)
  --yes, -y             répondre Oui à chaque question (et OK à l&apos;invite de la mire) ;
                        sans elle, les questions sont lues sur l&apos;entrée standard, et
                        l&apos;absence d&apos;entrée vaut Non
  --record FILE         écrire dans FILE chaque commande escape que le composant
                        USB porte pendant cette exécution, une ligne JSON chacune,
                        pour qu&apos;un développeur la lise ou la rejoue (données de numérisation
                        seulement par longueur et somme de contrôle)
  --record-scan-data    avec --record : garder aussi dans FILE les octets des images
                        numérisées ; une page numérisée peut être confidentielle,
                        n&apos;envoyez donc un tel enregistrement que là où la page
                        elle-même peut aller
  --verbose             afficher aussi les lignes de périphérique du composant USB
                        (chemin, vitesse, points d&apos;accès) sur la sortie d&apos;erreur ;
                        elles sont toujours dans sa trace
  --help, -h            afficher ce texte ; &apos;orvik-cli help COMMAND&apos; affiche celui
                        d&apos;une commande
  --version             afficher la version du programme
  --completion bash     afficher le script de complétion bash des commandes et
                        options
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM, SIGHUP (a dropped session) or SIGQUIT stops a calibration
or a firmware installation at its next safe point, with the outcome of a failed run;
the program then exits with status 128 + the signal&apos;s number (130, 143, 129, 131). A
second one (but SIGHUP) ends the program at once. At a question or the password
prompt the first one ends it at once, as a No, with the terminal as it was. Output
that cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation>Ctrl-C (SIGINT), SIGTERM, SIGHUP (une session coupée) ou SIGQUIT arrête un
étalonnage ou une installation de micrologiciel à son prochain point sûr, avec le
résultat d&apos;une exécution échouée ; le programme se termine alors avec le code
128 + le numéro du signal (130, 143, 129, 131). Un second (sauf SIGHUP) le termine
aussitôt. À une question ou à l&apos;invite du mot de passe, le premier le termine
aussitôt, comme un Non, avec le terminal tel qu&apos;il était. Une sortie qui ne peut
pas être écrite (un disque plein, un tube fermé) donne le code de sortie 1.
</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay; a damaged settings block
       (its checksum wrong) is shown as read, marked, with exit status 1.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation>show   affiche les deux jeux de raccord (600 et 1200 dpi, cinq valeurs
       Droite/Gauche et cinq Avant/Arrière chacun), la vitesse du moteur et le
       délai de chargement ; un bloc de réglages endommagé (somme de contrôle
       fausse) est affiché tel que lu, marqué, avec le code de sortie 1.
set    enregistre les cinq valeurs de chaque groupe donné dans le jeu de la
       résolution (600 dpi si --dpi est omis) et envoie le bloc de réglages, comme
       « Set Stitch ». Une valeur n&apos;est prise que sous la limite de son jeu :
       Droite/Gauche %1 à 600 dpi et %2 à 1200 dpi, Avant/Arrière %3 et %4 ; les
       valeurs égales ou supérieures sont signalées comme non prises et le code
       de sortie est 1, les autres sont quand même envoyées.
auto   demande la mire d&apos;étalonnage (Entrée ; --yes y répond) et lance la routine
       de raccord automatique du scanner, en attendant tant que le scanner est
       occupé, au plus le temps réglé sous Scanner/RoutineTimeLimitSeconds dans
       settings.xml, puis relit le bloc de réglages avec les nouvelles valeurs.
       Affiche « Terminé » (code 0) ou « Échec » (code 1) quand le scanner a cessé
       de répondre, est resté occupé trop longtemps ou que le bloc n&apos;a pas pu être
       relu.

show et set font partie de l&apos;interface d&apos;usine.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>somme de contrôle valide</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>somme de contrôle FAUSSE (endommagé : valeurs affichées telles que lues)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Bloc de réglages (bloc %1, %2 octets) :</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Bloc d&apos;étalonnage (bloc %1, %2 octets) :</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Mots d&apos;état 0 à 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Mots d&apos;état 8 et 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>le scanner n&apos;a renvoyé aucun bloc %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>bloc %1 : le scanner a renvoyé %2 octets sur %3</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>bloc %1 : la somme de contrôle est fausse : les octets sont écrits tels que lus, mais ne forment pas un bloc valide</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Bloc %1 : %2 octets écrits dans %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>n&apos;écrit pas d&apos;octets bruts sur un terminal ; indiquez %1 ou redirigez la sortie</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Aucun rapport d&apos;étalonnage écrit : l&apos;étalonnage a échoué (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Aucun rapport d&apos;étalonnage : le scanner s&apos;est étalonné lui-même</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Aucun rapport d&apos;étalonnage : aucune table n&apos;a été mesurée</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Rapport d&apos;étalonnage dans %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>annulé à la demande de la mire</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Rapport de contrôle dans %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 dépasse %2 octets, le plus grand bloc ou la plus grande image</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1 : %2 octets</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>somme de contrôle du bloc</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>somme de contrôle de l&apos;image</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>se termine par une somme de contrôle de bloc valide : %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 s&apos;emploie avec %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>arrêté par %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>arrêté par un signal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>Le bloc relu diffère du bloc écrit.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>Le bloc de réglages est endommagé : sa somme de contrôle est fausse. La correction automatique le répare.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Cette version des réglages ne peut pas être contrôlée par l&apos;utilitaire.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Hors plage : %1 = %2 (accepté de %3 à %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 sur %2 octets</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Firmware publiée</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>inconnu : %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware du scanner</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>inconnu : les informations de l&apos;appareil sont illisibles</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>Le firmware du scanner est à jour.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Un firmware plus récent est publié.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Aucun fichier temporaire n&apos;a pu être créé pour le téléchargement.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>l&apos;image n&apos;a aucun pixel en largeur</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>la zone peut donner %1 octets d&apos;image, plus que ne contient un fichier TIFF (%2) ; choisissez une zone plus courte, ou PNG ou PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>la zone peut donner plus de lignes que ne contient un fichier PNG</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>le scanner n&apos;a livré aucune ligne</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>erreur inattendue</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1 : %2 ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 écraserait l&apos;enregistrement qu&apos;il rejoue</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>créer une archive des versions, blocs, journaux et enregistrements à envoyer à un développeur</translation>
    </message>
    <message>
        <source>Finds the scanner as &apos;info&apos; does, reads its blocks 7 and 23 and writes one archive
(tar.gz) with: the utility&apos;s and the scanner&apos;s versions and identity, both blocks
raw and decoded, the settings check (the range check without autocorrection), the
activity log, the USB component&apos;s trace log, the USB port settings and the
connection settings, the last three escape records made with --record, and a
README naming each file. It writes nothing to the scanner, and the report is made
also when no scanner answers. The archive holds no password; a record made with
--record-scan-data holds the scanned images.

--output, -o  the archive (default: orvik-report-YYYYMMDD-HHMMSS.tar.gz here, UTC)
--json        list what went in, as JSON on standard output
Exit status: 0 written, 1 the archive could not be written, 2 usage.
</source>
        <translation>Trouve le scanner comme &apos;info&apos;, lit ses blocs 7 et 23 et écrit une archive (tar.gz)
contenant : les versions et l&apos;identité de l&apos;utilitaire et du scanner, les deux blocs
bruts et décodés, le contrôle des réglages (le contrôle des plages sans correction
automatique), le journal d&apos;activité, le journal de trace du composant USB, les
réglages du port USB et les réglages de connexion, les trois derniers
enregistrements d&apos;échappements faits avec --record, et un README qui nomme chaque
fichier. Rien n&apos;est écrit dans le scanner, et le rapport est fait même quand aucun
scanner ne répond. L&apos;archive ne contient aucun mot de passe ; un enregistrement fait
avec --record-scan-data contient les images numérisées.

--output, -o  l&apos;archive (par défaut : orvik-report-YYYYMMDD-HHMMSS.tar.gz ici, UTC)
--json        lister ce qui y est entré, en JSON sur la sortie standard
Code de sortie : 0 écrite, 1 l&apos;archive n&apos;a pas pu être écrite, 2 utilisation.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Rapport écrit dans %1 (%2 fichiers)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 doit être de 1 à 100000 dpi, pas « %2 »</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 attend X,Y,W,H en mm, pas « %2 »</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>le nom doit se terminer par %1, %2 ou %3</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>pas de papier dans le scanner</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>bourrage papier (la numérisation a été interrompue)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>la zone de numérisation ou la résolution n&apos;est pas valide pour ce scanner</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>le scanner n&apos;a pas livré les données (échec du transfert)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 non écrit</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 ne contient aucun pixel entier en largeur à %3 dpi (un pixel mesure %4 mm)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 ne contient aucun pixel entier en hauteur à %3 dpi (un pixel mesure %4 mm)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>impossible d&apos;écrire l&apos;image : %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1 : %2 x %3 pixels à %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Non retenu : %1 %2 = %3 (les valeurs doivent être inférieures à %4)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>fin de l&apos;installation du firmware ; arrêt ensuite</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>aucun dossier pour le fichier de réglages (HOME est-il défini ?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>impossible de lire %1 : %2 ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>impossible d&apos;écrire %1 : %2 ; rien n&apos;a changé</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 écrit</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>La règle udev pour ces identifiants a été écrite dans %1 :</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Pour ouvrir le scanner sans root, installez-la :</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>puis débranchez le scanner et rebranchez-le.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Tables de correction envoyées mais non comparées : le scanner ne renvoie pas le bloc %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Tables de correction envoyées mais non comparées : le scanner ne renvoie pas les blocs %1</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Mode de numérisation</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Sélectionne le mode de numérisation (par ex. trait, niveaux de gris ou couleur).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Résolution de numérisation</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Définit la résolution de l&apos;image numérisée. 800, 1600 et 2400 ppp sont agrandis à partir d&apos;une numérisation à 600 ppp, non numérisés à cette résolution.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Demande une numérisation de qualité aperçu.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Haut gauche x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>Position x du coin supérieur gauche de la zone de numérisation.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Haut gauche y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Position y du coin supérieur gauche de la zone de numérisation. Le bord inférieur (br-y, scanimage -y) donne exactement les lignes de la zone, en blanc sous une feuille qui se termine avant ; avec la détection de longueur, la numérisation s&apos;arrête plutôt à la fin de la feuille.</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Bas droit x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>Position x du coin inférieur droit de la zone de numérisation.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Bas droit y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Position y du coin inférieur droit de la zone de numérisation : la numérisation donne exactement les lignes de la zone, en blanc sous une feuille qui se termine avant. Inutilisée avec la détection de longueur.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Détection de longueur</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Numérise du haut de la zone jusqu&apos;à la fin de la feuille, quelle que soit sa longueur (jusqu&apos;à 10 m) ; le nombre de lignes n&apos;est alors connu qu&apos;à la fin (les formats png, jpeg et pdf de scanimage en ont besoin avant : utilisez pnm ou tiff).</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Centrer la zone</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Place la largeur de la zone de numérisation (br-x moins tl-x) sur l&apos;axe central du trajet du papier, où se trouve une feuille centrée ; tl-x ne fixe alors que la largeur.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Étalonne le scanner avec la mire d&apos;étalonnage insérée, comme le bouton Étalonner de l&apos;utilitaire. Prend plusieurs minutes (environ 5 ; jusqu&apos;à 10 quand le scanner s&apos;étalonne lui-même), pendant lesquelles le programme de numérisation attend ; chaque étape est inscrite dans le journal du pilote (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Étalonné</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Indique si le scanner contient un étalonnage complet (son enregistrement d&apos;étalonnage, tel que l&apos;a laissé le dernier étalonnage).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>À &amp;propos des utilitaires Orvik...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Vitesse de retour</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Erreur 13. Données corrompues</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Erreur 02. Erreur du scanner. Échec de la mise à jour de l&apos;image du micrologiciel</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Pendant l&apos;opération suivante, n&apos;éteignez pas le scanner, ne l&apos;ouvrez pas et ne débranchez pas le câble USB ; elle peut durer jusqu&apos;à 2 minutes. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Aucun scanner - allumez le scanner et redémarrez, ou modifiez les paramètres de communication et redémarrez </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Scanner Orvik non détecté - allumez le scanner et redémarrez le logiciel</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Veuillez éteindre puis rallumer le scanner et redémarrer le logiciel</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Raccord manuel</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Installation du micrologiciel</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Positionnement du papier</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Diagnostic réussi</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Code d&apos;erreur 101 - Voulez-vous lancer la correction automatique ?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Diagnostic terminé - lancez maintenant la normalisation et le raccord automatique</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Erreur 100 - Échec de lecture USB - branchez le scanner sur un autre port USB</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Échec - l&apos;écriture n&apos;a pas pu être vérifiée : le scanner n&apos;a pas renvoyé le bloc</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Échec - l&apos;état d&apos;étalonnage du scanner est inconnu : relancez l&apos;étalonnage</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>Le scanner contient un mélange d&apos;anciennes et de nouvelles images du micrologiciel - relancez la même installation avant d&apos;éteindre le scanner</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>le scanner est utilisé par un autre programme</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Insérez la mire de calibrage comme illustré</translation>
    </message>
</context>
</TS>
