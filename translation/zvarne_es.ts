<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 sesión</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>La sesión no tiene ningún tirador del club y no se envía a la base de datos del club.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Este PC tiene 1 tirador propio. ¿Desea copiarlo al club junto con sus sesiones guardadas? Se compara con los tiradores del club por nombre, sexo y edad, y no se añade dos veces.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Este PC tiene %n tirador propio. ¿Desea copiarlo al club junto con sus sesiones guardadas? Se compara con los tiradores del club por nombre, sexo y edad, y no se añade dos veces.</numerusform>
            <numerusform>Este PC tiene %n tiradores propios. ¿Desea copiarlos al club junto con sus sesiones guardadas? Cada uno se compara con los tiradores del club por nombre, sexo y edad, y ninguno se añade dos veces.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>No se pudieron copiar los tiradores al club: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>zvarne-cli club import los copia más tarde.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Tiradores: %1 copiados al club, %2 emparejados con los del club; %3 en camino.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Conectado, pero la base de datos del club no responde: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>La URL contiene una contraseña, que se guardaría en la configuración. Ponga la contraseña en ~/.pgpass (o en PGPASSWORD, o en un archivo de servicio) y quítela de la URL.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>No se puede leer la URL: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Media TR ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Media TT ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Mejor serie ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Clasificación del club</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Fondo y Salto y fondo</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Salto y fondo</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Clasificar</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>todas las sesiones</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Periodo (UTC): %1; estímulo: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>en ninguna sesión</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>hasta %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre %1 y %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>respuestas de Fondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>respuestas de Salto y fondo</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>respuestas de Fondo o de Salto y fondo</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>No hay %1 correctas %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>CLASIFICACIÓN DEL CLUB</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Clasificación del club de Zvarne</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>No se pudo escribir la clasificación del club en %1: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Base de datos del club</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>El servidor PostgreSQL del club, compartido por todos los puestos, por ejemplo
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Las contraseñas se toman de ~/.pgpass, de PGPASSWORD o de un archivo de servicio, nunca de aquí.
Déjelo vacío para mantener los tiradores y las sesiones solo en este PC.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Sin base de datos del club: los tiradores y las sesiones se quedan en este PC.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Club: 1 sesión en espera</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Club: %1 sesiones en espera</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Club: conectado</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Club: inaccesible</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Club: rechazado</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Club: conectando…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>Acerca de ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne versión %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Configuración: %1
Datos (sesiones, exportaciones, base de datos de tiradores): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Ambos están en su carpeta personal, no junto al programa.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Tiempo aleatorio</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Tiempo fijo</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Sin reacción</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Salto y fondo</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Espada, sable</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Florete</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>N.º de estímulos de prueba:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Generar estímulos de prueba tras:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Límites del tiempo aleatorio (100 - 60&#xa0;000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Tiempo fijo (100 - 60&#xa0;000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Estímulos que se generarán</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Arma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Realizar - Introducir consigna</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Introducir consigna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Abra una sesión de %1 o cualquier otra sesión.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>No se ha elegido ningún tirador: abra cualquier sesión.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>De la carpeta del tirador</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>De la carpeta de datos</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Realizar nueva serie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Cargar protocolo</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Estímulos que seguirán:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nombre del protocolo:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>ningún protocolo cargado</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Configuración del protocolo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Tiempo de generación (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Tipo de acción</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Tiradores</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Buscar por nombre</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nuevo tirador</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tirador</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Última sesión</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Aparato: ninguno conectado.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Aparato: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (no se puede leer su temporizador de latencia).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, temporizador de latencia %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. Con %1 ms las muestras llegan a ráfagas y una lámpara puede encenderse hasta %2 ms tarde. Zvarne pide al puente baja latencia al empezar cada serie, algo que no todos los controladores respetan; la regla udev de Zvarne fija 1 ms al conectar el aparato.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Para ajustarlo ahora:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Tirador: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Está en vigor el protocolo «%1» (de %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Los tiradores y las sesiones se quedan en este PC.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Este puesto trabaja ahora para el club.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>Archivo MoRVANeX:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT termina la sesión; después, Guardar</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Aparato simulado</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Siguiente prueba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>EXIT </source>
        <translation>EXIT </translation>
    </message>
    <message>
        <source>Export xml</source>
        <translation>Exportar XML</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Ordenar por TR</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Ordenar por TT</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Tiempo de reacción: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Tiempo total:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Valor del tocado: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Abrir un archivo de datos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Guardar la sesión en un archivo de datos</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Ver el informe tal como se imprimirá</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Opciones de impresión...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Elegir la impresora y sus opciones</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Guardar el informe tal como se imprime en un archivo PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Guardar todas las pruebas de la sesión como tabla (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Datos del tirador</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Datos del tirador</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Realizar nueva serie</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Continuar con el mismo tirador</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Continuar con otro tirador</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Comprobar los sensores del aparato</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Respuesta a respuesta</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Informe digital</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Informe de series</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Series en formato digital </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Series en formato digital</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Estadísticas y gráficos de la sesión</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Las muestras que envió el aparato durante la prueba seleccionada</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Crear protocolo</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Crear nuevo protocolo</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Editar protocolo</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Editar protocolo</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Abrir protocolo</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Abrir archivo de protocolo</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Guardar protocolo</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Guardar archivo de protocolo</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Aparato simulado</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Usar el aparato simulado en lugar del conectado</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Base de datos del club...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Conectar este puesto al servidor de base de datos del club</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Base de datos del club</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Clasificación del club</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Clasificar a los tiradores del club según las sesiones de todos los puestos</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>&amp;Acerca de ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Información y versión del programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tirador</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>No se pudo imprimir el informe en %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>El informe se ha guardado como %1. No se ha encontrado ningún programa para abrir hojas de cálculo.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos de tiradores %1: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Los tiradores solo se conservan durante esta ejecución; las sesiones se guardan como siempre.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Archivos de protocolo de Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Archivos de configuración de Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>Archivos de protocolo de ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>No se ha podido leer 1 parte del diario y se ha omitido.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>No se han podido leer %1 partes del diario y se han omitido.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>No se puede leer un diario de resultados sin guardar (%1). Se conserva como %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>ningún tirador elegido</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>La última sesión no se guardó (%1, %2 series, %3 pruebas).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>¿Desea recuperarla?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>La sesión sin guardar se conserva en %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Archivos de Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Le damos la bienvenida a Zvarne.

Las sesiones, las exportaciones y la base de datos de tiradores se guardan en
%1

La configuración se guarda en
%2

Acerca de &gt; Acerca de ZelmoVarne vuelve a mostrar ambas carpetas.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Datos incompatibles

%1 no es una configuración de Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Se conserva como %1; se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Se deja como está; se usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Prueba en curso.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Datos sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Los resultados sin guardar no se pueden anotar aquí en un diario (otro Zvarne usa esta carpeta de datos o no se puede escribir en ella):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Está a punto de guardar datos fuera de la carpeta predefinida.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Error de comunicación
(Re)conecte la interfaz</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Para trabajar sin el aparato, marque Configuración &gt; Aparato simulado.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>¡Máximo de pruebas: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>¡No se ha seleccionado ninguna línea!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>¿Está seguro de que desea eliminar
las líneas seleccionadas?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Error interno: número de prueba</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Ningún protocolo cargado</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>El protocolo no tiene pasos, y un archivo de protocolo sin pasos no se puede volver a abrir: añada primero un paso.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>El protocolo no tiene pasos: añádalos en Editar protocolo o cargue un archivo de protocolo.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>No se pudieron imprimir las estadísticas.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Una serie necesita al menos una prueba: indique el número de estímulos o cargue un protocolo con pasos.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Error al guardar el archivo</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Datos incompatibles</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Protocolo incompatible</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Guarde los resultados cuando termine la serie.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>El límite superior no puede ser menor que el inferior.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>No se pueden leer los tiradores: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>No se pudo añadir el tirador: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>No se pudo modificar el tirador: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Otro programa ha eliminado este tirador.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>¿Eliminar el tirador %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Sus sesiones guardadas (%1) permanecen en el disco; solo se eliminan el tirador y su lista de sesiones.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>No se pudo eliminar el tirador: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Introduzca el nombre del tirador.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>no se pudo dibujar</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>No se pudo dibujar el PDF del informe.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>No se pudo escribir el PDF en %1: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>No hay ningún informe que imprimir. Elija antes Ver &gt; Respuesta a respuesta o Ver &gt; Informe de series.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Todavía no hay ningún informe que imprimir. Mida antes una serie (Ejercicio &gt; Realizar nueva serie).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Los informes se pueden imprimir cuando haya terminado la sesión (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>El protocolo ya tiene 1200 pasos, el máximo posible.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>¡No se ha seleccionado ningún elemento!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>El idioma cambiará cuando Zvarne se vuelva a iniciar.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Página: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>N.º
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Tiempo de reacción
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Tiempo total
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Valor tocado
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Generado
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Correcta
(Sí/No)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Serie
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Consigna
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Serie n.º: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Consigna: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Consigna:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d/%m/%Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  a las  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Prueba: protocolo</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Prueba: personalizada fija</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Prueba: personalizada aleatoria</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Valor del tocado: la puntuación de la zona en la que cayó el tocado, según el código de zona que envía el blanco: 9 para la mayoría de los códigos; 5 (códigos 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 cuando el blanco envió el código 0, sin zona, hasta el tocado. Cuenta el primer valor positivo de una respuesta. Las medias se calculan sobre las respuestas correctas de Fondo y de Salto y fondo, -5 incluido.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>INFORME DIGITAL</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>INFORME DE SERIES</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Sin reacción </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Fondo </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Salto y fondo</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> total: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> Sí    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> No </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> sin tiempo de reacción correcto</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Sin reacción</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Todos los estímulos</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Acción incorrecta</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Movimiento en Sin reacción</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Salida anticipada</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>Media TR</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>Mediana TR</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>DE TR</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>Mín. TR</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>Máx. TR</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>CV TR</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>Media TT</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>Mediana TT</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>DE TT</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>Mín. TT</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>Máx. TT</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>CV TT</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Media del valor del tocado</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>reacción %1 ms, total %2 ms, valor del tocado %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcta</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>acción incorrecta</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>movimiento en Sin reacción</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>salida anticipada</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>No se conservó ningún registro de esta prueba.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Prueba %1 de %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Serie %1, prueba %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Estadísticas de Zvarne</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>No se pudieron escribir las estadísticas en %1: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Tiempos de reacción, serie %1 (intervalos de 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: sin tiempos de reacción</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Salto y fondo</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (intervalos desde)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>pruebas</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Media del tiempo de reacción de cada serie, ± DE</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>media + DE</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>media - DE</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: aún sin reacciones correctas</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Progreso a lo largo de las sesiones guardadas</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Progreso: aún no hay ninguna sesión guardada de un tirador elegido</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>media del tiempo de reacción</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>ningún tirador elegido</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Tirador: %1     Sesión del %2 a las %3     Configuración: %4     Gráficos de: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Gráficos de:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Registro de Zvarne</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>No se pudo imprimir el registro.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>No se pudo escribir el registro en %1: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posición de salida</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocado</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zona tocada</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (solo se conservan sus últimos 60 s)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms desde el inicio</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>movimiento %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>tocado %1 ms, valor %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Prueba anterior</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Prueba siguiente &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Prueba completa</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Desde la posición de salida, no solo la respuesta en torno al estímulo</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Registro - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 no es una fecha AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>El estímulo es lunge, bounce-and-lunge o all, no %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>la primera sesión</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>todos los estímulos</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Desde %1 hasta %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Ningún tirador tiene una respuesta correcta en este periodo.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>%1 se ha eliminado del club.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Todavía no ha llegado al club ninguna sesión de %1.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, guardada el %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Configuración: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Esta sesión se envió al club sin sus registros.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Esta sesión no contiene ninguna serie.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Tiempos de reacción, serie %1 (intervalos de 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (intervalos desde)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Media del tiempo de reacción por sesión, ± DE</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Media del tiempo de reacción, ± DE</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posición de salida</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tocado</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zona tocada</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms desde el inicio</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>movimiento %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>tocado %1 ms, valor %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Los datos de esta sesión en la base de datos del club están dañados y no se pueden mostrar.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>No hay nada en esta dirección.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>No se puede acceder a la base de datos del club</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Ahora mismo no se puede acceder a la base de datos del club, así que no se pueden mostrar resultados. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>La clasificación completa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>El formulario de acceso había caducado. Vuelva a acceder.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>El nombre o la contraseña son incorrectos.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Demasiadas contraseñas incorrectas. Vuelva a intentarlo dentro de 1 segundo.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Demasiadas contraseñas incorrectas. Vuelva a intentarlo dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>El formulario había caducado: no se ha desconectado a nadie.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Estímulo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reacción ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Mejor serie ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Total ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pruebas</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Descargar como CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Fecha (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Mejores series</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Estadísticas en JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Informe de series</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (solo se conservan sus últimos 60 s)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Prueba anterior</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Prueba siguiente</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Solicitud incorrecta</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Solicitud demasiado grande</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Dirección demasiado larga</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>No se pudo responder a la solicitud</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>No se puede responder a esta solicitud (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha fallado</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>No se pudo crear esta página. Vuelva a intentarlo en un momento.</translation>
    </message>
</context>
</TS>
