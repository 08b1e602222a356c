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
        <translation>Afficher le rapport de calibrage (niveau de noir et gain sur toute la ligne) ?</translation>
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
        <translation type="vanished">les données reçues n&apos;ont pas pu être enregistrées</translation>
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
        <translation>La réponse dépasse 4096 caractères et n'est pas prise en compte.</translation>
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
        <source>Sets the resolution of the scanned image.</source>
        <translation>Définit la résolution de l&apos;image numérisée.</translation>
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
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Position y du coin supérieur gauche de la zone de numérisation. La zone donne exactement ses lignes, blanches sous une feuille qui se termine plus tôt ; un bas à la plus grande valeur (scanimage : -y 10000) numérise plutôt jusqu&apos;à la fin de la feuille, dont la longueur n&apos;est alors connue qu&apos;à sa fin (les formats png, jpeg et pdf de scanimage en ont besoin avant : utilisez pnm ou tiff).</translation>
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
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Position y du coin inférieur droit de la zone de numérisation. La plus grande valeur (10000 mm) numérise jusqu&apos;à la fin de la feuille, dont la longueur n&apos;est alors connue qu&apos;à sa fin ; toute valeur plus petite donne exactement les lignes de la zone, blanches sous une feuille qui se termine plus tôt.</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Calibre le scanner avec la mire de calibrage insérée, comme le bouton Calibrer de l&apos;utilitaire ; prend plusieurs minutes.</translation>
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
