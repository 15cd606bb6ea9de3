<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku par Verodane</translation>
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
        <translation>Patience. Cela peut prendre plusieurs secondes !</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>Il n&apos;y a pas de solution !</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>Solution unique !</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>Une solution parmi plusieurs !</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>Grille correcte !</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>Grille non valide !</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>Non valide !</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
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
        <source>Board</source>
        <translation>Grille</translation>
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
        <translation>Nombre maximal de fenêtres atteint !</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nouvelle partie %1</translation>
    </message>
</context>
</TS>
