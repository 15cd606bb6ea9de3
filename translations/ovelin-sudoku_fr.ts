<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BatchCommands</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the puzzle has no solution</source>
        <translation>la grille n’a pas de solution</translation>
    </message>
    <message>
        <source>no puzzle in the input</source>
        <translation>aucune grille dans l’entrée</translation>
    </message>
    <message>
        <source>not a candidate grid: %1</source>
        <translation>ce n’est pas une grille de candidats&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the puzzle has more than one solution</source>
        <translation>la grille a plus d’une solution</translation>
    </message>
    <message>
        <source>logic alone does not solve the puzzle</source>
        <translation>la logique seule ne résout pas la grille</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la ligne dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the candidates leave no solution</source>
        <translation>les candidats ne laissent aucune solution</translation>
    </message>
    <message>
        <source>cannot read the standard input: %1</source>
        <translation>impossible de lire l’entrée standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second, %3 left</source>
        <translation>%1 lignes faites, %2 par seconde, encore %3</translation>
    </message>
    <message>
        <source>%1 lines done, %2 a second</source>
        <translation>%1 lignes faites, %2 par seconde</translation>
    </message>
</context>
<context>
    <name>CellName</name>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell, standing alone or inside sentences (&quot;the 5 in %1&quot;, &quot;at %1&quot;); it may carry its article.</extracomment>
        <translation>la case (ligne %1, colonne %2)</translation>
    </message>
</context>
<context>
    <name>ChainExplanation</name>
    <message>
        <source>%1 cannot be %2</source>
        <translation>%1 ne peut pas valoir %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>If %1</source>
        <translation>Si %1</translation>
    </message>
    <message>
        <source>this loop holds both ways, so either %1, or %2; both ways %3.</source>
        <translation>cette boucle vaut dans les deux sens, donc soit %1, soit %2&#xa0;; dans les deux cas %3.</translation>
    </message>
    <message>
        <source>but also %1</source>
        <translation>mais aussi %1</translation>
    </message>
    <message>
        <source>a contradiction, so %1.</source>
        <translation>une contradiction, donc %1.</translation>
    </message>
    <message>
        <source>%1 holds %2.</source>
        <translation>%1 contient %2.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>In %1 the %2 goes in %3.</source>
        <translation>Dans %1, le %2 va en %3.</translation>
    </message>
    <message>
        <source>if %1</source>
        <translation>si %1</translation>
    </message>
    <message>
        <source>If it is %1</source>
        <translation>Si c&apos;est %1</translation>
    </message>
    <message>
        <source>if it is %1</source>
        <translation>si c&apos;est %1</translation>
    </message>
    <message>
        <source>If in %1</source>
        <translation>S&apos;il est en %1</translation>
    </message>
    <message>
        <source>if in %1</source>
        <translation>s&apos;il est en %1</translation>
    </message>
    <message>
        <source>either way %1.</source>
        <translation>dans tous les cas %1.</translation>
    </message>
    <message>
        <source>either way %1 (and likewise %2).</source>
        <translation>dans tous les cas %1 (et de même %2).</translation>
    </message>
    <message>
        <source>then %1</source>
        <translation>alors %1</translation>
    </message>
    <message>
        <source>so %1</source>
        <translation>donc %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>same cell</source>
        <translation>même case</translation>
    </message>
    <message>
        <source>same row</source>
        <translation>même ligne</translation>
    </message>
    <message>
        <source>same column</source>
        <translation>même colonne</translation>
    </message>
    <message>
        <source>same box</source>
        <translation>même bloc</translation>
    </message>
    <message>
        <source>the other candidate of its cell</source>
        <translation>l&apos;autre candidat de sa case</translation>
    </message>
    <message>
        <source>the other place for %1 in %2</source>
        <translation>l&apos;autre place du %1 dans %2</translation>
    </message>
    <message>
        <source>its last candidate</source>
        <translation>son dernier candidat</translation>
    </message>
    <message>
        <source>the last place for %1 in %2</source>
        <translation>la dernière place du %1 dans %2</translation>
    </message>
    <message>
        <source>the %1 of %2 is confined next to it</source>
        <translation>le %1 de %2 est confiné à côté</translation>
    </message>
    <message>
        <source>%1 there would lead to a contradiction</source>
        <translation>un %1 ici mènerait à une contradiction</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 vaut %2</translation>
    </message>
    <message>
        <source>%1 is not %2</source>
        <translation>%1 ne vaut pas %2</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 doit valoir %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l’option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of puzzles</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de grilles</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos; (easy, medium or hard)</source>
        <translation>niveau inconnu «&#xa0;%1&#xa0;» (easy, medium ou hard)</translation>
    </message>
    <message>
        <source>unknown technique &apos;%1&apos;</source>
        <translation>technique inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; cannot be used together</source>
        <translation>«&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;%2&apos;</source>
        <translation>«&#xa0;%1&#xa0;» ne s’emploie qu’avec «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a band of ratings (LOW-HIGH or LOW-, each from 1.0 to 12.0, for example 6.0-7.9 or 8.0-)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une plage de notes (MIN-MAX ou MIN-, chacune de 1.0 à 12.0, par exemple 6.0-7.9 ou 8.0-)</translation>
    </message>
    <message>
        <source>unknown set of techniques &apos;%1&apos; (classic or extended)</source>
        <translation>ensemble de techniques inconnu « %1 » (classic ou extended)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--rate&apos; or &apos;--explain&apos;</source>
        <translation>« %1 » ne va qu&apos;avec « --rate » ou « --explain »</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [FILE]
Play Sudoku: new puzzles at three levels, each with one
solution, and a solver for puzzles you type in.
Without options the game opens its window.

The puzzle commands need no display. They read puzzles from
FILE, or from standard input without it or when it is -, one
per line: 81 characters row by row, a digit for a given, 0 or .
for an empty cell; what follows a tab is ignored.

  --solve [FILE]     print each puzzle&apos;s solution (the puzzle
                     itself when it has none), a tab and its
                     number of solutions: 0, 1 or many
  --generate N       print N new puzzles
  --level LEVEL      the level of --generate: easy (the
                     default), medium or hard
  --rating LOW-HIGH  instead of a level, puzzles rated from
                     LOW to HIGH (6.0-7.9), or LOW and up
                     (8.0-), on the Sudoku Explainer scale
  --max-tries N      with --rating, give up a puzzle after
                     rating N candidates (%2 by default)
  --rate [FILE]      print each puzzle, its rating and its
                     hardest technique, separated by tabs
  --pearl-diamond    with --rate, also print the pearl and
                     diamond ratings (EP and ED)
  --jobs N           the threads --solve, --rate and
                     --generate work on (by default one for
                     each core); the output is in the same
                     order whatever N
  --progress         show how far they have come on standard
                     error, as they do when it is a terminal
  --techniques SET   the techniques of --rate and --explain:
                     classic (the default), Sudoku
                     Explainer&apos;s, or extended, Sukaku
                     Explainer&apos;s default set
  --explain [FILE]   print the steps that solve the first
                     puzzle: technique, placements,
                     eliminations and why, separated by tabs;
                     the puzzle may also be a candidate grid
  --technique NAME   with --explain, print only the next step
                     of this technique (hidden-single,
                     x-wing, xy-chain, ...)
  -h, --help         show this help and exit
  --version          show the version and exit

Exit status: 0 when all went well, 1 when a puzzle could not
be answered or the output not written, 2 for a wrong command
line.
</source>
        <translation>Utilisation&#xa0;: %1 [OPTION]... [FICHIER]
Jouez au sudoku&#xa0;: de nouvelles grilles à trois niveaux, chacune
avec une seule solution, et un solveur pour les grilles que vous
saisissez. Sans option, le jeu ouvre sa fenêtre.

Les commandes de grilles n’ont pas besoin d’écran. Elles lisent
les grilles dans FICHIER, ou sinon (ou si c’est -) sur l’entrée
standard, une par ligne&#xa0;: 81 caractères ligne après ligne, un
chiffre pour une case donnée, 0 ou . pour une case vide&#xa0;; ce qui
suit une tabulation est ignoré.

  --solve [FICHIER]  écrit la solution de chaque grille (la
                     grille elle-même si elle n’en a pas), une
                     tabulation et son nombre de solutions&#xa0;:
                     0, 1 ou many
  --generate N       écrit N nouvelles grilles
  --level NIVEAU     le niveau de --generate&#xa0;: easy (par
                     défaut), medium ou hard
  --rating MIN-MAX   au lieu d’un niveau, des grilles notées de
                     MIN à MAX (6.0-7.9), ou MIN et plus
                     (8.0-), sur l’échelle de Sudoku Explainer
  --max-tries N      avec --rating, renonce à une grille après
                     avoir noté N candidates (%2 par défaut)
  --rate [FICHIER]   écrit chaque grille, sa note et sa
                     technique la plus difficile, séparées par
                     des tabulations
  --pearl-diamond    avec --rate, écrit aussi les notes
                     perle et diamant (EP et ED)
  --jobs N           le nombre de fils de --solve, --rate et
                     --generate (un par cœur par défaut) ;
                     l’ordre des réponses ne dépend pas de N
  --progress         montre leur avancement sur la sortie
                     d’erreur, comme quand c’est un terminal
  --techniques ENS   les techniques de --rate et --explain :
                     classic (par défaut), celles de Sudoku
                     Explainer, ou extended, l&apos;ensemble par
                     défaut de Sukaku Explainer
  --explain [FICHIER]
                     écrit les étapes qui résolvent la première
                     grille&#xa0;: technique, placements,
                     éliminations et raison, séparés par des
                     tabulations&#xa0;; la grille peut aussi être
                     une grille de candidats
  --technique NOM    avec --explain, n’écrit que la prochaine
                     étape de cette technique (hidden-single,
                     x-wing, xy-chain, ...)
  -h, --help         affiche cette aide et quitte
  --version          affiche la version et quitte

Code de sortie&#xa0;: 0 si tout s’est bien passé, 1 si une grille
n’a pas pu être traitée ou la sortie écrite, 2 pour une ligne de
commande incorrecte.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of tries</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre d’essais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of jobs (1 to 1024)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre de fils (de 1 à 1024)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; goes only with &apos;--solve&apos;, &apos;--rate&apos; or &apos;--generate&apos;</source>
        <translation>« %1 » ne va qu&apos;avec « --solve », « --rate » ou « --generate »</translation>
    </message>
</context>
<context>
    <name>ConsoleText</name>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d’écrire la sortie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DifficultyBand</name>
    <message>
        <source>Moderate</source>
        <translation>Modérée</translation>
    </message>
    <message>
        <source>Tough</source>
        <translation>Corsée</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Diabolique</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>Tranquille</translation>
    </message>
    <message>
        <source>%1 (up to %2)</source>
        <translation>%1 (jusqu’à %2)</translation>
    </message>
    <message>
        <source>%1 (%2 and up)</source>
        <translation>%1 (%2 et plus)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <translation>%1 (%2–%3)</translation>
    </message>
</context>
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>given</source>
        <translation>donnée</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>révélée</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmée</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>saisie</translation>
    </message>
    <message>
        <source>%1, candidates %2</source>
        <translation>%1, candidats %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, notes %2</source>
        <translation>%1, notes %2</translation>
    </message>
</context>
<context>
    <name>ExplanationPanel</name>
    <message>
        <source>Explanation</source>
        <translation>Explication</translation>
    </message>
</context>
<context>
    <name>GameFile</name>
    <message>
        <source>The field &quot;%1&quot; is missing.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» manque.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; has the wrong type.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» n’a pas le bon type.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2, outside %3 to %4.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient %2, hors de l’intervalle de %3 à %4.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds %2 cells instead of 81.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient %2 cases au lieu de 81.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds &quot;%2&quot; at %3, not a digit from 0 to 9.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;» à %3, qui n’est pas un chiffre de 0 à 9.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds the unknown value &quot;%2&quot;.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» contient la valeur inconnue «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The board does not match its cell at %1.</source>
        <translation>La grille ne correspond pas à %1.</translation>
    </message>
    <message>
        <source>The givens at %1 and at %2 clash.</source>
        <translation>Les chiffres donnés à %1 et à %2 se contredisent.</translation>
    </message>
    <message>
        <source>The solution does not match the board at %1.</source>
        <translation>La solution ne correspond pas à la grille à %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a game.</source>
        <translation>Le fichier contient des données binaires, pas une partie.</translation>
    </message>
    <message>
        <source>The file is cut short.</source>
        <translation>Le fichier est tronqué.</translation>
    </message>
    <message>
        <source>The file is damaged at character %1.</source>
        <translation>Le fichier est endommagé au caractère %1.</translation>
    </message>
    <message>
        <source>The file holds no game.</source>
        <translation>Le fichier ne contient aucune partie.</translation>
    </message>
    <message>
        <source>The file is not a game of this program.</source>
        <translation>Le fichier n’est pas une partie de ce programme.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the program (format %1); this version reads up to format %2.</source>
        <translation>Le fichier a été écrit par une version plus récente du programme (format %1)&#xa0;; cette version lit jusqu’au format %2.</translation>
    </message>
    <message>
        <source>The solution does not solve the puzzle.</source>
        <translation>La solution ne résout pas la grille.</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>The file is too large for a game or a puzzle.</source>
        <translation>Le fichier est trop grand pour une partie ou une grille.</translation>
    </message>
    <message>
        <source>Games (*.%1)</source>
        <translation>Parties (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as one line (*.%1)</source>
        <translation>Grilles sur une ligne (*.%1)</translation>
    </message>
    <message>
        <source>Puzzles as nine lines (*.%1)</source>
        <translation>Grilles sur neuf lignes (*.%1)</translation>
    </message>
    <message>
        <source>Games and puzzles (*.%1 *.%2 *.%3)</source>
        <translation>Parties et grilles (*.%1 *.%2 *.%3)</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file but a pipe, a device or a socket.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un tube, un périphérique ou une socket.</translation>
    </message>
    <message>
        <source>The board has no givens, so there is no puzzle to save. Save it as a game instead.</source>
        <translation>Le plateau n’a aucun chiffre donné&#xa0;: il n’y a pas de grille à enregistrer. Enregistrez-le plutôt comme partie.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Resumed Game %1</source>
        <translation>Partie reprise %1</translation>
    </message>
    <message>
        <source>Resume Last Games</source>
        <translation>Reprendre les dernières parties</translation>
    </message>
    <message>
        <source>These kept games could not be read. They have been moved aside and are not offered again:</source>
        <translation>Ces parties conservées n’ont pas pu être lues. Elles ont été mises de côté et ne seront plus proposées&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Kept games waiting for a later run: %n</source>
        <translation>
            <numerusform>%n partie conservée attend une prochaine exécution.</numerusform>
            <numerusform>%n parties conservées attendent une prochaine exécution.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeepingCommands</name>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Highlight Same Digits</source>
        <translation>&amp;Mettre en évidence les chiffres identiques</translation>
    </message>
    <message>
        <source>&amp;Resume Last Games</source>
        <translation>&amp;Reprendre les dernières parties</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyBox</name>
    <message>
        <source>New by Difficulty</source>
        <translation>Nouvelle partie par difficulté</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>&amp;Deal a puzzle rated:</source>
        <translation>&amp;Donner une grille notée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>NewByDifficultyCommand</name>
    <message>
        <source>New by &amp;Difficulty…</source>
        <translation>Nouvelle partie par &amp;difficulté…</translation>
    </message>
    <message>
        <source>Looking for a puzzle: %1</source>
        <translation>Recherche d’une grille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New by Difficulty</source>
        <translation>Nouvelle partie par difficulté</translation>
    </message>
    <message>
        <source>Candidates tried: %1</source>
        <translation>Candidats essayés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>N&amp;otes</source>
        <translation>N&amp;otes</translation>
    </message>
    <message>
        <source>&amp;Fill In Candidates</source>
        <translation>Remplir les ca&amp;ndidats</translation>
    </message>
    <message>
        <source>C&amp;lear Notes</source>
        <translation>Effacer les no&amp;tes</translation>
    </message>
    <message>
        <source>Remo&amp;ve Notes When Placing</source>
        <translation>Ret&amp;irer les notes en plaçant</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Notes mode</source>
        <translation>Mode notes</translation>
    </message>
    <message>
        <source>Notes on: digits toggle notes</source>
        <translation>Notes activées&#xa0;: les chiffres ajoutent ou retirent des notes</translation>
    </message>
    <message>
        <source>Notes off</source>
        <translation>Notes désactivées</translation>
    </message>
</context>
<context>
    <name>PuzzleExchange</name>
    <message>
        <source>It is not a puzzle of 81 cells, each a digit from 1 to 9, or 0 or . for an empty one (%1).</source>
        <translation>Ce n’est pas une grille de 81 cases, chacune un chiffre de 1 à 9, ou 0 ou . pour une case vide (%1).</translation>
    </message>
    <message>
        <source>The given %1 at %2 clashes with another one.</source>
        <translation>Le chiffre donné %1 à %2 est en conflit avec un autre.</translation>
    </message>
    <message>
        <source>The puzzle has no solution.</source>
        <translation>La grille n’a pas de solution.</translation>
    </message>
    <message>
        <source>The puzzle has more than one solution.</source>
        <translation>La grille a plus d’une solution.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds binary data, not a puzzle.</source>
        <translation>Le fichier contient des données binaires, pas une grille.</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku par Verodane</translation>
    </message>
</context>
<context>
    <name>RatedGeneration</name>
    <message>
        <source>puzzle %1 of %2: %3 candidates rated</source>
        <translation>grille %1 sur %2&#xa0;: %3 candidates notées</translation>
    </message>
    <message>
        <source>no puzzle can be rated in this band: no step of any technique is rated there</source>
        <translation>aucune grille ne peut avoir une note dans cette plage&#xa0;: aucune étape d’aucune technique n’y est notée</translation>
    </message>
    <message>
        <source>no puzzle rated in the band among %1 candidates; --max-tries allows more</source>
        <translation>aucune grille notée dans la plage parmi %1 candidates&#xa0;; --max-tries en permet davantage</translation>
    </message>
</context>
<context>
    <name>ReadingErrors</name>
    <message>
        <source>something that is not text (%1)</source>
        <translation>quelque chose qui n’est pas du texte (%1)</translation>
    </message>
    <message>
        <source>a letter %1</source>
        <translation>une lettre %1</translation>
    </message>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>le caractère %1</translation>
    </message>
    <message>
        <source>line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>%1 at position %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>%1 in line %2, position %3</source>
        <translation>%1 à la ligne %2, position %3</translation>
    </message>
    <message>
        <source>line has %1 characters, expected 81</source>
        <translation>la ligne a %1 caractères, 81 attendus</translation>
    </message>
    <message>
        <source>line %1 has %2 characters, expected 9</source>
        <translation>la ligne %1 a %2 caractères, 9 attendus</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>aucune rangée</translation>
    </message>
    <message>
        <source>line %1: more than 9 rows</source>
        <translation>ligne %1&#xa0;: plus de 9 rangées</translation>
    </message>
    <message>
        <source>%1 rows, expected 9</source>
        <translation>%1 rangées, 9 attendues</translation>
    </message>
    <message>
        <source>no cells</source>
        <translation>aucune case</translation>
    </message>
    <message>
        <source>%1 cells, expected 81</source>
        <translation>%1 cases, 81 attendues</translation>
    </message>
    <message>
        <source>only %1 groups of candidates, 81 are needed</source>
        <translation>seulement %1 groupes de candidats, il en faut 81</translation>
    </message>
    <message>
        <source>more than 81 groups of candidates</source>
        <translation>plus de 81 groupes de candidats</translation>
    </message>
    <message>
        <source>the group at %1 has %2, not a digit 1 to 9</source>
        <translation>le groupe à %1 contient %2, pas un chiffre de 1 à 9</translation>
    </message>
    <message>
        <source>the group at %1 repeats the digit %2</source>
        <translation>le groupe à %1 répète le chiffre %2</translation>
    </message>
    <message>
        <source>the digit %1 is placed twice, at %2 and at %3</source>
        <translation>le chiffre %1 est placé deux fois, à %2 et à %3</translation>
    </message>
</context>
<context>
    <name>StatisticsBox</name>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Best times per level and band</source>
        <translation>Meilleurs temps par niveau et par difficulté</translation>
    </message>
    <message>
        <source>Clear the best times of every level and band?</source>
        <translation>Effacer les meilleurs temps de tous les niveaux et de toutes les difficultés ?</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>StepCommands</name>
    <message>
        <source>&amp;Explain Next Step</source>
        <translation>&amp;Expliquer l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Ra&amp;te Puzzle</source>
        <translation>É&amp;valuer la grille</translation>
    </message>
    <message>
        <source>Explanation Pa&amp;nel</source>
        <translation>&amp;Panneau d&apos;explication</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The board is complete: there is no next step.</source>
        <translation>La grille est complète&#xa0;: il n&apos;y a pas d&apos;étape suivante.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so no step follows from it.</source>
        <translation>Cette grille n&apos;a pas de solution, donc aucune étape n&apos;en découle.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so logic alone cannot settle it.</source>
        <translation>Cette grille a plus d&apos;une solution, donc la logique seule ne peut pas la trancher.</translation>
    </message>
    <message>
        <source>Logic finds no step from this board.</source>
        <translation>La logique ne trouve aucune étape à partir de cette grille.</translation>
    </message>
    <message>
        <source>This puzzle is already solved: it needs no step.</source>
        <translation>Cette grille est déjà résolue&#xa0;: elle ne demande aucune étape.</translation>
    </message>
    <message>
        <source>This puzzle rates %1; its hardest technique is %2.</source>
        <translation>Cette grille est notée %1&#xa0;; sa technique la plus difficile est %2.</translation>
    </message>
    <message>
        <source>This puzzle has no solution, so it has no rating.</source>
        <translation>Cette grille n&apos;a pas de solution, donc pas de note.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution, so it has no rating.</source>
        <translation>Cette grille a plus d&apos;une solution, donc pas de note.</translation>
    </message>
    <message>
        <source>Logic alone does not solve this puzzle, so it has no rating.</source>
        <translation>La logique seule ne résout pas cette grille, donc elle n&apos;a pas de note.</translation>
    </message>
    <message>
        <source>The %1 in %2 is not the solution&apos;s digit: take it out before asking for the next step.</source>
        <translation>Le %1 de %2 n&apos;est pas le chiffre de la solution&#xa0;: retirez-le avant de demander l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>the %1 in %2</source>
        <translation>le %1 de %2</translation>
    </message>
    <message>
        <source>These digits are not the solution&apos;s: %1. Take them out before asking for the next step.</source>
        <translation>Ces chiffres ne sont pas ceux de la solution&#xa0;: %1. Retirez-les avant de demander l&apos;étape suivante.</translation>
    </message>
    <message>
        <source>&amp;Apply Step</source>
        <translation>Appli&amp;quer l&apos;étape</translation>
    </message>
    <message>
        <source>Applied: %1</source>
        <translation>Appliqué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Apply Step</source>
        <translation>Appliquer l&apos;étape</translation>
    </message>
    <message>
        <source>Look at %1: %2</source>
        <translation>Regardez %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: look at the marked cells.</source>
        <translation>%1&#xa0;: regardez les cases marquées.</translation>
    </message>
    <message>
        <source>Between Game and Explanation</source>
        <translation>Entre le jeu et l’explication</translation>
    </message>
    <message>
        <source>E&amp;xtended Techniques</source>
        <translation>Tec&amp;hniques étendues</translation>
    </message>
    <message>
        <source>Rate and explain with Sukaku Explainer&apos;s patterns too: skyscrapers, kites and other strong-link chains, and WXYZ- to TUVWXYZ-wings</source>
        <translation>Évaluer et expliquer aussi avec les motifs de Sukaku Explainer&#xa0;: gratte-ciel, cerfs-volants et autres chaînes de liens forts, et ailes WXYZ à TUVWXYZ</translation>
    </message>
    <message>
        <source>This puzzle rates %1 with the extended techniques; its hardest technique is %2.</source>
        <translation>Cette grille est notée %1 avec les techniques étendues&#xa0;; sa technique la plus difficile est %2.</translation>
    </message>
    <message>
        <source>Your notes rule out the %1 in %2, but the solution needs it there.</source>
        <translation>Vos notes excluent le %1 de %2, mais la solution en a besoin à cet endroit.</translation>
    </message>
    <message>
        <source>Your notes rule out digits the solution needs: %1.</source>
        <translation>Vos notes excluent des chiffres dont la solution a besoin&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>StepExplanation</name>
    <message>
        <source>In %1 only %2 is empty, so it takes the missing %3.</source>
        <translation>Dans %1, seule %2 est vide, donc elle prend le %3 manquant.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3.</source>
        <translation>Dans %1, le %2 ne va que dans %3.</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3, so in %4 it fits only in %5.</source>
        <translation>Dans %1, le %2 ne va que dans %3, donc dans %4 il ne va que dans %5.</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3, so the %4 fits only in %5.</source>
        <translation>Dans %1, les chiffres %2 ne vont que dans les cases %3, donc le %4 ne va que dans %5.</translation>
    </message>
    <message>
        <source>Every open cell but %1 has only two candidates, so it takes the %2: without it the puzzle would have two solutions.</source>
        <translation>Toutes les cases libres sauf %1 n&apos;ont que deux candidats, donc elle prend le %2&#xa0;: sans lui, la grille aurait deux solutions.</translation>
    </message>
    <message>
        <source>A chain through %1 shows that %2.</source>
        <translation>Une chaîne passant par %1 montre que %2.</translation>
    </message>
    <message>
        <source>%1, so %2.</source>
        <translation>%1, donc %2.</translation>
    </message>
    <message>
        <source>r%1c%2</source>
        <translation>L%1C%2</translation>
    </message>
    <message>
        <source>In %1 the %2 fits only in %3</source>
        <translation>Dans %1, le %2 ne va que dans %3</translation>
    </message>
    <message>
        <source>In %1 the cells %2 hold only the digits %3 between them</source>
        <translation>Dans %1, les cases %2 n&apos;admettent à elles toutes que les chiffres %3</translation>
    </message>
    <message>
        <source>In %1 the digits %2 fit only in the cells %3</source>
        <translation>Dans %1, les chiffres %2 ne vont que dans les cases %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 takes, one of the cells %2 holds the %3</source>
        <translation>Quel que soit le chiffre de %1, l&apos;une des cases %2 contient le %3</translation>
    </message>
    <message>
        <source>Otherwise the cells %1 would form a deadly pattern of %2 and the puzzle would have two solutions</source>
        <translation>Sinon, les cases %1 formeraient un motif mortel de %2 et la grille aurait deux solutions</translation>
    </message>
    <message>
        <source>The cells %1 form a %2</source>
        <translation>Les cases %1 forment un motif %2</translation>
    </message>
    <message>
        <source>%1 takes the %2</source>
        <translation>%1 prend le %2</translation>
    </message>
    <message>
        <source>the %1 is ruled out in %2</source>
        <translation>le %1 est exclu de %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2</source>
        <translation>%1 ne peut pas contenir %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>les lignes %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>les colonnes %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>les blocs %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Only the %1 is left for %2: every other digit is in its row, column or box, or has been ruled out there.</source>
        <translation>Il ne reste que le %1 pour %2&#xa0;: chaque autre chiffre est dans sa ligne, sa colonne ou son bloc, ou y a été exclu.</translation>
    </message>
    <message>
        <source>a cell has only one digit left</source>
        <translation>une case n’a plus qu’un chiffre</translation>
    </message>
    <message>
        <source>a digit has only one place</source>
        <translation>un chiffre n’a qu’une place</translation>
    </message>
    <message>
        <source>a digit is held where a line and a box cross</source>
        <translation>un chiffre est retenu au croisement d’une ligne et d’un bloc</translation>
    </message>
    <message>
        <source>a few cells share a few digits</source>
        <translation>quelques cases se partagent quelques chiffres</translation>
    </message>
    <message>
        <source>a digit&apos;s places line up across several lines</source>
        <translation>les places d’un chiffre s’alignent sur plusieurs lignes</translation>
    </message>
    <message>
        <source>cells of two digits pinch a digit between them</source>
        <translation>des cases à deux chiffres coincent un chiffre entre elles</translation>
    </message>
    <message>
        <source>a pattern would give the puzzle a second solution</source>
        <translation>un motif donnerait à la grille une seconde solution</translation>
    </message>
    <message>
        <source>two cells that see each other cannot take every pair of digits</source>
        <translation>deux cases qui se voient ne peuvent pas prendre toutes les paires de chiffres</translation>
    </message>
    <message>
        <source>a chain of consequences rules a digit out</source>
        <translation>une chaîne de conséquences exclut un chiffre</translation>
    </message>
    <message>
        <source>Whatever digits %1 take, they may not repeat one in a house they share nor take every candidate of a cell they all see (%2)</source>
        <translation>Quels que soient les chiffres que prennent %1, elles ne peuvent ni répéter un chiffre dans une ligne, une colonne ou un bloc qu’elles partagent, ni prendre tous les candidats d’une case qu’elles voient toutes (%2)</translation>
    </message>
    <message>
        <source>Without their extra candidates the cells %1 would leave every open cell two candidates and every digit two places in each house, a pattern that never has one solution</source>
        <translation>Sans leurs candidats en trop, les cases %1 laisseraient deux candidats à chaque case libre et deux places à chaque chiffre dans chaque ligne, colonne et bloc, un motif qui n’a jamais une seule solution</translation>
    </message>
    <message>
        <source>a digit&apos;s pairs of places link up end to end</source>
        <translation>les paires de places d&apos;un chiffre s&apos;enchaînent bout à bout</translation>
    </message>
    <message>
        <source>a cell of two digits and a few cells with one digit too many pinch a digit</source>
        <translation>une case à deux chiffres et quelques cases avec un chiffre de trop prennent un chiffre en tenaille</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked into a loop through %3: the %2 holds every other place around it</source>
        <translation>Dans chacun de ces lieux, %1, le %2 a deux places, ou deux groupes de places alignées, reliées en boucle par %3 : le %2 occupe une place sur deux tout autour</translation>
    </message>
    <message>
        <source>In each of %1 the %2 has two places, or two groups of places in a line, linked end to end through %3: one end of the chain or the other holds the %2</source>
        <translation>Dans chacun de ces lieux, %1, le %2 a deux places, ou deux groupes de places alignées, reliées bout à bout par %3 : l&apos;un ou l&apos;autre bout de la chaîne contient le %2</translation>
    </message>
    <message>
        <source>The cells %1 hold only the digits %2, one more than there are cells, and %3 holds two of them: one is among the cells only where they see %3, so it is in %3 or among them but not both, which leaves the other in %3 or among them</source>
        <translation>Les cases %1 ne contiennent que les chiffres %2, un de plus qu&apos;il n&apos;y a de cases, et %3 en contient deux : l&apos;un n&apos;est parmi ces cases que là où elles voient %3, il est donc dans %3 ou parmi elles mais pas les deux, ce qui laisse l&apos;autre dans %3 ou parmi elles</translation>
    </message>
</context>
<context>
    <name>StepMarks</name>
    <message>
        <source>marked</source>
        <translation>marquée</translation>
    </message>
    <message>
        <source>marked as the target</source>
        <translation>marquée comme cible</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Nom du produit :   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Commentaires&#xa0;:&#xa0;&#xa0;&#xa0;Bon&#xa0;jeu&#xa0;!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Version :   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Possibilités</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Solveur</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Patience. Cela peut prendre plusieurs secondes&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Il n&apos;y a pas de solution&#xa0;!</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Solution unique&#xa0;!</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Une solution parmi plusieurs&#xa0;!</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Grille correcte&#xa0;!</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Grille non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Non valide&#xa0;!</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Choisissez le niveau de la nouvelle partie</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Nouvelle partie|Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Aide|Obtenir des chiffres supplémentaires</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Possibilités|Afficher tous les chiffres possibles de chaque case à ce moment</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Vérifier|Vérifier si mes réponses sont justes</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Solution|Me montrer la solution</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Chargez et résolvez n&apos;importe quel sudoku</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Effacer la grille|Effacer la grille </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Résoudre|Trouver une solution pour la grille chargée</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Valider|Valider les données saisies</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Chronomètre de la partie</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Fill In Candidates</source>
        <translation>Remplir les candidats</translation>
    </message>
    <message>
        <source>Clear Notes</source>
        <translation>Effacer les notes</translation>
    </message>
    <message numerus="yes">
        <source>Help revealed %n cells</source>
        <translation>
            <numerusform>Aide a révélé %n case</numerusform>
            <numerusform>Aide a révélé %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>Note %1 added</source>
        <translation>Note %1 ajoutée</translation>
    </message>
    <message>
        <source>Note %1 removed</source>
        <translation>Note %1 retirée</translation>
    </message>
    <message>
        <source>%1 shows %2</source>
        <translation>%1 affiche %2</translation>
    </message>
    <message>
        <source>%1 is empty again</source>
        <translation>%1 est de nouveau vide</translation>
    </message>
    <message>
        <source>%1 has no notes</source>
        <translation>%1 n’a pas de notes</translation>
    </message>
    <message>
        <source>%1 has notes %2</source>
        <translation>%1 a les notes %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells changed</source>
        <translation>
            <numerusform>%n case a changé</numerusform>
            <numerusform>%n cases ont changé</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: a saved game</source>
        <translation>%1&#xa0;: une partie sauvegardée</translation>
    </message>
    <message numerus="yes">
        <source>%1: a puzzle with %n givens</source>
        <translation>
            <numerusform>%1&#xa0;: une grille de %n case donnée</numerusform>
            <numerusform>%1&#xa0;: une grille de %n cases données</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %1: %n givens</source>
        <translation>
            <numerusform>Nouvelle partie, %1&#xa0;: %n case donnée</numerusform>
            <numerusform>Nouvelle partie, %1&#xa0;: %n cases données</numerusform>
        </translation>
    </message>
    <message>
        <source>Help revealed no cell</source>
        <translation>L’aide n’a révélé aucune case</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>1 digit confirmed</source>
        <translation>1 chiffre confirmé</translation>
    </message>
    <message numerus="yes">
        <source>%n digits confirmed</source>
        <translation>
            <numerusform>%n chiffre confirmé</numerusform>
            <numerusform>%n chiffres confirmés</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: %1, %2.</source>
        <translation>Vérifier&#xa0;: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of yours not confirmed</source>
        <translation>
            <numerusform>%n des vôtres non confirmé</numerusform>
            <numerusform>%n des vôtres non confirmés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Time played: %2</source>
        <translation>%1 Temps de jeu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solution shown: 1 cell revealed.</source>
        <translation>Solution affichée&#xa0;: 1 case révélée.</translation>
    </message>
    <message numerus="yes">
        <source>Solution shown: %n cells revealed.</source>
        <translation>
            <numerusform>Solution affichée&#xa0;: %n case révélée.</numerusform>
            <numerusform>Solution affichée&#xa0;: %n cases révélées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Board erased: type a puzzle, then Enter</source>
        <translation>Grille effacée&#xa0;: saisissez une grille, puis Valider</translation>
    </message>
    <message numerus="yes">
        <source>notes changed in %n cells</source>
        <translation>
            <numerusform>notes modifiées dans %n case</numerusform>
            <numerusform>notes modifiées dans %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a given</source>
        <translation>%1 est une case donnée</translation>
    </message>
    <message>
        <source>%1 was revealed</source>
        <translation>%1 a été révélée</translation>
    </message>
    <message>
        <source>%1 is confirmed</source>
        <translation>%1 est confirmée</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Tout réorganiser</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>Nombre maximal de fenêtres atteint&#xa0;!</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nouvelle partie %1</translation>
    </message>
    <message>
        <source>&amp;Open Game…</source>
        <translation>&amp;Ouvrir une partie…</translation>
    </message>
    <message>
        <source>&amp;Save Game As…</source>
        <translation>&amp;Enregistrer la partie sous…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Puzzle</source>
        <translation>&amp;Copier la grille</translation>
    </message>
    <message>
        <source>&amp;Paste Puzzle</source>
        <translation>Co&amp;ller la grille</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened.
%2</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Save Game As</source>
        <translation>Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.
%2</source>
        <translation>Impossible d’écrire «&#xa0;%1&#xa0;».
%2</translation>
    </message>
    <message>
        <source>Paste Puzzle</source>
        <translation>Coller la grille</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle.
%1</source>
        <translation>Le presse-papiers ne contient pas de grille.
%1</translation>
    </message>
    <message>
        <source>Time Played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Time played: %1</source>
        <translation>Temps de jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help: &amp;Get Extra Numbers</source>
        <translation>Aide&#xa0;: obtenir davanta&amp;ge de chiffres</translation>
    </message>
    <message>
        <source>Poss&amp;ibilities</source>
        <translation>Possi&amp;bilités</translation>
    </message>
    <message>
        <source>Chec&amp;k</source>
        <translation>Véri&amp;fier</translation>
    </message>
    <message>
        <source>Sho&amp;w Solution</source>
        <translation>Afficher la sol&amp;ution</translation>
    </message>
    <message>
        <source>%1: on</source>
        <translation>%1&#xa0;: activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Full House</source>
        <translation>Dernière case libre</translation>
    </message>
    <message>
        <source>Hidden Single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Direct Pointing</source>
        <translation>Pointage direct</translation>
    </message>
    <message>
        <source>Direct Claiming</source>
        <translation>Revendication directe</translation>
    </message>
    <message>
        <source>Direct Hidden Pair</source>
        <translation>Paire cachée directe</translation>
    </message>
    <message>
        <source>Naked Single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Direct Hidden Triple</source>
        <translation>Triplet caché direct</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Pointage</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Revendication</translation>
    </message>
    <message>
        <source>Naked Pair</source>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>X-Wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Hidden Pair</source>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Naked Triple</source>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <source>Hidden Triple</source>
        <translation>Triplet caché</translation>
    </message>
    <message>
        <source>Turbot Fish</source>
        <translation>Poisson turbot</translation>
    </message>
    <message>
        <source>XY-Wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-Wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>Unique Rectangle</source>
        <translation>Rectangle unique</translation>
    </message>
    <message>
        <source>Naked Quad</source>
        <translation>Quadruplet nu</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Méduse</translation>
    </message>
    <message>
        <source>Hidden Quad</source>
        <translation>Quadruplet caché</translation>
    </message>
    <message>
        <source>Three Strong Links</source>
        <translation>Trois liens forts</translation>
    </message>
    <message>
        <source>WXYZ-Wing</source>
        <translation>WXYZ-Wing</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>BUG Type 2</source>
        <translation>BUG type 2</translation>
    </message>
    <message>
        <source>BUG Type 3</source>
        <translation>BUG type 3</translation>
    </message>
    <message>
        <source>BUG Type 4</source>
        <translation>BUG type 4</translation>
    </message>
    <message>
        <source>Four Strong Links</source>
        <translation>Quatre liens forts</translation>
    </message>
    <message>
        <source>VWXYZ-Wing</source>
        <translation>VWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Pair Exclusion</source>
        <translation>Exclusion de paires alignées</translation>
    </message>
    <message>
        <source>UVWXYZ-Wing</source>
        <translation>UVWXYZ-Wing</translation>
    </message>
    <message>
        <source>X-Cycle</source>
        <translation>Cycle X</translation>
    </message>
    <message>
        <source>XY-Chain</source>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>Forcing Chain</source>
        <translation>Chaîne forcée</translation>
    </message>
    <message>
        <source>TUVWXYZ-Wing</source>
        <translation>TUVWXYZ-Wing</translation>
    </message>
    <message>
        <source>Aligned Triplet Exclusion</source>
        <translation>Exclusion de triplets alignés</translation>
    </message>
    <message>
        <source>Nishio</source>
        <translation>Nishio</translation>
    </message>
    <message>
        <source>Multiple Forcing Chain</source>
        <translation>Chaîne forcée multiple</translation>
    </message>
    <message>
        <source>Dynamic Forcing Chain</source>
        <translation>Chaîne forcée dynamique</translation>
    </message>
    <message>
        <source>Nested Forcing Chain</source>
        <translation>Chaîne forcée imbriquée</translation>
    </message>
</context>
<context>
    <name>TimeInWords</name>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
</TS>
