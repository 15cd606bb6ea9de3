<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DigitCellAccessible</name>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>dada</translation>
    </message>
    <message>
        <source>revealed</source>
        <translation>revelada</translation>
    </message>
    <message>
        <source>confirmed</source>
        <translation>confirmada</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>escrita</translation>
    </message>
    <message>
        <source>%1, candidates %2</source>
        <translation>%1, candidatos %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Ovelin Sudoku by Verodane</source>
        <translation>Ovelin Sudoku de Verodane</translation>
    </message>
</context>
<context>
    <name>TAboutVelmora</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Name:   Ovelin Sudoku</source>
        <translation>Nombre del producto:   Ovelin Sudoku</translation>
    </message>
    <message>
        <source>Copyright © Verodane</source>
        <translation>Copyright © Verodane</translation>
    </message>
    <message>
        <source>Comments:   Enjoy!</source>
        <translation>Comentarios:   ¡Disfruta!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version:   %1</source>
        <translation>Versión:   %1</translation>
    </message>
</context>
<context>
    <name>TSudokuChild</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Possibilities</source>
        <translation>Posibilidades</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Solucionador</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Introducir</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Be patient. It can take several seconds !</source>
        <translation>Ten paciencia. ¡Puede tardar varios segundos!</translation>
    </message>
    <message>
        <source>Congratulations !</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>There&apos;s no solution !</source>
        <translation>¡No hay solución!</translation>
    </message>
    <message>
        <source>Unique Solution !</source>
        <translation>¡Solución única!</translation>
    </message>
    <message>
        <source>One of many solutions !</source>
        <translation>¡Una de muchas soluciones!</translation>
    </message>
    <message>
        <source>Board OK !</source>
        <translation>¡Tablero correcto!</translation>
    </message>
    <message>
        <source>Board not valid !</source>
        <translation>¡Tablero no válido!</translation>
    </message>
    <message>
        <source>Not valid !</source>
        <translation>¡No válido!</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Select level for a new game</source>
        <translation>Elige el nivel de la nueva partida</translation>
    </message>
    <message>
        <source>New Game|Start a new game</source>
        <translation>Nueva partida|Empezar una nueva partida</translation>
    </message>
    <message>
        <source>Help|Get extra numbers</source>
        <translation>Ayuda|Obtener más números</translation>
    </message>
    <message>
        <source>Possibilities|Show all possibles numbers for each box at this moment</source>
        <translation>Posibilidades|Mostrar todos los números posibles de cada casilla en este momento</translation>
    </message>
    <message>
        <source>Check|Check if my answers are correct</source>
        <translation>Comprobar|Comprobar si mis respuestas son correctas</translation>
    </message>
    <message>
        <source>Solution|Show me the solution</source>
        <translation>Solución|Mostrarme la solución</translation>
    </message>
    <message>
        <source>Load and solve any Sudoku</source>
        <translation>Carga y resuelve cualquier sudoku</translation>
    </message>
    <message>
        <source>Erase Bord|Erase board </source>
        <translation>Borrar tablero|Borrar el tablero </translation>
    </message>
    <message>
        <source>Solve|Find a solution for loaded game</source>
        <translation>Resolver|Buscar una solución para la partida cargada</translation>
    </message>
    <message>
        <source>Enter|Enter data</source>
        <translation>Introducir|Introducir los datos</translation>
    </message>
    <message>
        <source>Game Timer</source>
        <translation>Reloj de la partida</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>TSudokuMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Arrange All</source>
        <translation>&amp;Organizar todo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Max number of windows !</source>
        <translation>¡Número máximo de ventanas!</translation>
    </message>
    <message>
        <source>New Game %1</source>
        <translation>Nueva partida %1</translation>
    </message>
</context>
</TS>
