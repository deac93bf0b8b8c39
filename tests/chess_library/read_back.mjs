// Reads start positions back with chessops, a chess library that shares no code with
// ours, so that what we write is checked against what other chess tools read.
//
//   node read_back.mjs fen|epd|pgn < records
//
// For every record it prints one line: the position as chessops writes its FEN
// (castling in X-FEN form), a tab, the number of castling rights it found, and for EPD
// a tab and the id opcode's value. A record chessops cannot read, or that is no legal
// Chess960 start position as a game would begin from it, ends the run with exit code 1
// and its reason on standard error.
import { readFileSync } from 'node:fs';
import { parseFen, makeFen } from 'chessops/fen';
import { parsePgn, startingPosition } from 'chessops/pgn';
import { setupPosition } from 'chessops/variant';

const format = process.argv[2];
const input = readFileSync(0, 'latin1');

function fail(record, why) {
  process.stderr.write(`read_back: ${why}: ${JSON.stringify(record)}\n`);
  process.exit(1);
}

// What every start position must show once read: White to move, four castling rights,
// no en passant square, and a legal position under the rules of chess (Chess960 is
// chess from another start).
function describe(record, result) {
  if (result.isErr) fail(record, `not a legal position (${result.error.message})`);
  const pos = result.value;
  const rights = pos.castles.castlingRights.size();
  if (pos.turn !== 'white') fail(record, 'not White to move');
  if (pos.epSquare !== undefined) fail(record, 'an en passant square');
  return `${makeFen(pos.toSetup())}\t${rights}`;
}

function fromFen(record, fen) {
  const setup = parseFen(fen);
  if (setup.isErr) fail(record, `not a FEN (${setup.error.message})`);
  return describe(record, setupPosition('chess', setup.value));
}

const lines = [];
if (format === 'fen') {
  for (const record of input.split(/\r?\n/).filter(line => line !== ''))
    lines.push(fromFen(record, record));
} else if (format === 'epd') {
  // chessops has no EPD reader: the four fields go to its FEN reader, the opcode apart.
  for (const record of input.split(/\r?\n/).filter(line => line !== '')) {
    const fields = record.split(' ');
    const opcode = fields.slice(4).join(' ').match(/^id "([^"\\]*)";$/);
    if (fields.length < 6 || !opcode) fail(record, 'not four fields and one id opcode');
    lines.push(`${fromFen(record, fields.slice(0, 4).join(' '))}\t${opcode[1]}`);
  }
} else if (format === 'pgn') {
  const games = parsePgn(input);
  if (games.length === 0) fail(input, 'no game');
  for (const game of games) {
    const headers = Object.fromEntries(game.headers);
    if (headers.Variant !== 'Chess960') fail(headers, 'no Variant "Chess960" tag');
    if (headers.SetUp !== '1') fail(headers, 'no SetUp "1" tag');
    if (headers.Result !== '*' || [...game.moves.mainline()].length !== 0)
      fail(headers, 'not an unfinished game without moves');
    lines.push(describe(headers, startingPosition(game.headers)));
  }
} else {
  fail(format ?? '', 'say fen, epd or pgn');
}
process.stdout.write(lines.map(line => line + '\n').join(''));
