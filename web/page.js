// The page over the program's own code: every record, set and board picture comes from
// quorvale-positions compiled into the module, run on a command line made here, so the
// page shows what the console program writes for the same options, byte for byte. What
// is the page's own is the browser's part: its random source, the address, the
// clipboard, printing and downloading.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const kPositions = 960;
  // The largest multiple of 960 below 2^16: values from it up are drawn again, so that
  // every number is equally likely.
  const kDrawLimit = 65280;
  const kBoardsPerPage = 9;
  const kMostRounds = 1000;
  let program = null;
  let shown = null; // the number on the board
  let boardAddress = null; // the board picture's blob: address, given back when replaced
  let set = null; // the event's last set: its PGN and pages
  let attempts = 0; // the sets asked for

  // The WebAssembly module is in the page, gzip-compressed, as base64; the loader is
  // handed its bytes, so that it fetches nothing.
  async function loadProgram() {
    const packed = $("quorvale-module").textContent.trim();
    const compressed = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
    const stream = new Blob([compressed]).stream().pipeThrough(new DecompressionStream("gzip"));
    const wasmBinary = await new Response(stream).arrayBuffer();
    return QuorvaleModule({ wasmBinary });
  }

  // Copies `size` bytes at `at` out of the module's memory.
  function bytesAt(at, size) {
    return program.HEAPU8.slice(at, at + size);
  }

  // Runs quorvale-positions with `words` as its arguments: { code, out, err }. Each word
  // goes over with its length, so no character of it can split or end it.
  function run(words) {
    const parts = words.map((word) => encoder.encode(String(word)));
    const size = parts.reduce((sum, part) => sum + 4 + part.length, 0);
    const framed = new Uint8Array(size);
    const lengths = new DataView(framed.buffer);
    let offset = 0;
    for (const part of parts) {
      lengths.setUint32(offset, part.length, true);
      framed.set(part, offset + 4);
      offset += 4 + part.length;
    }
    const at = program._malloc(Math.max(size, 1));
    program.HEAPU8.set(framed, at);
    const code = program._quorvale_run(at, size);
    program._free(at);
    return {
      code,
      out: decoder.decode(bytesAt(program._quorvale_output(), program._quorvale_output_size())),
      err: decoder.decode(bytesAt(program._quorvale_error(), program._quorvale_error_size())),
    };
  }

  // The record of the shown position in one of the program's formats.
  function record(format, ...more) {
    return run(["--number", shown, "--format", format, ...more]).out;
  }

  // The words for a screen reader and the address on lichess.org, from the window's
  // code.
  function describe(number) {
    program._quorvale_describe(number);
    const [words, address] = decoder
      .decode(bytesAt(program._quorvale_output(), program._quorvale_output_size()))
      .split("\n");
    return { words, address };
  }

  function validNumber(text) {
    return /^\d{1,3}$/.test(text) && Number(text) < kPositions ? Number(text) : null;
  }

  // A position the user asks for is a step that Back goes back over; one the address
  // asked for is in its place already.
  function show(number, { announce = true, step = false } = {}) {
    shown = number;
    const svg = record("svg");
    const letters = record("arrangement").trim();
    const { words, address } = describe(number);
    const previous = boardAddress;
    boardAddress = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    const board = $("board");
    board.src = boardAddress;
    board.alt = `Position ${number}, ${letters}. ${words}`;
    if (previous) URL.revokeObjectURL(previous);
    $("number").value = String(number);
    $("letters").value = letters;
    $("lichess").href = address;
    document.title = `${number} ${letters} – Quorvale`;
    if (location.hash !== `#${number}`) history[step ? "pushState" : "replaceState"](null, "", `#${number}`);
    $("copy-status").textContent = "";
    if (announce)
      $("announcement").textContent = `Position ${number}: ${letters.split("").join(" ")}`;
  }

  function drawNumber() {
    const value = new Uint16Array(1);
    do crypto.getRandomValues(value);
    while (value[0] >= kDrawLimit);
    return value[0] % kPositions;
  }

  function goTo(event) {
    event.preventDefault();
    const field = $("go-to-number");
    const text = field.value.trim();
    const number = validNumber(text);
    if (number === null) {
      $("go-to-error").textContent = text
        ? `There is no position “${text}”: enter a whole number from 0 to 959.`
        : "Enter a whole number from 0 to 959.";
      field.setAttribute("aria-invalid", "true");
      field.focus();
      return;
    }
    $("go-to-error").textContent = "";
    field.removeAttribute("aria-invalid");
    show(number, { step: true });
  }

  // An address typed by hand may hold a % that starts no escape: that is then its text.
  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch {
      return text;
    }
  }

  // Shows the address's position; one that names none gets a random one, said after
  // showing it, since showing clears the status. The first position is announced by
  // no one: the live region speaks of changes.
  function followAddress({ announce = true } = {}) {
    const match = /^#(.*)$/.exec(decoded(location.hash));
    // A part of the page, as the skip link names, is no position: the entry keeps the
    // shown one for a reload.
    if (!match || document.getElementById(match[1])) {
      if (shown !== null) history.replaceState(shown, "");
      return false;
    }
    const number = validNumber(match[1]);
    if (number === null) {
      show(drawNumber(), { announce });
      $("copy-status").textContent = `There is no position “${match[1]}”: here is a random one.`;
    } else if (number !== shown) {
      show(number, { announce });
    }
    return true;
  }

  // The board picture as PNG: the window's own pixels, at its 96 dpi size, encoded by
  // the browser.
  function picture() {
    program._quorvale_draw(shown, 45);
    const width = program._quorvale_picture_width();
    const height = program._quorvale_picture_height();
    const rgb = bytesAt(program._quorvale_picture(), width * height * 3);
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    const image = context.createImageData(width, height);
    for (let i = 0, j = 0; i < rgb.length; i += 3, j += 4) {
      image.data[j] = rgb[i];
      image.data[j + 1] = rgb[i + 1];
      image.data[j + 2] = rgb[i + 2];
      image.data[j + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    return new Promise((resolve, reject) =>
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"),
    );
  }

  const copies = {
    fen: { what: "The FEN", text: () => record("fen").trimEnd() },
    shredder: { what: "The Shredder-FEN", text: () => record("fen", "--shredder").trimEnd() },
    pgn: { what: "The PGN", text: () => record("pgn") },
    number: { what: "The number", text: () => String(shown) },
  };

  // A page over plain http has no navigator.clipboard: there the text is copied as a
  // selection is, and the focus goes back to the button.
  async function copyText(text) {
    if (navigator.clipboard) return navigator.clipboard.writeText(text);
    const button = document.activeElement;
    const area = document.createElement("textarea");
    area.value = text;
    document.body.append(area);
    area.select();
    const copied = document.execCommand("copy");
    area.remove();
    button?.focus();
    if (!copied) throw new Error("no clipboard");
  }

  async function copy(kind) {
    const status = $("copy-status");
    try {
      if (kind === "picture") {
        // The item is given the picture to come, within the click: a browser that
        // lets the page write only while it handles the click (Safari) takes it so;
        // one that takes only a picture made (Chrome before 98) is given it made.
        const png = picture();
        let item;
        try {
          item = new ClipboardItem({ "image/png": png });
        } catch {
          item = new ClipboardItem({ "image/png": await png });
        }
        await navigator.clipboard.write([item]);
        status.textContent = `The picture of position ${shown} is on the clipboard.`;
      } else {
        await copyText(copies[kind].text());
        status.textContent = `${copies[kind].what} of position ${shown} is on the clipboard.`;
      }
    } catch (error) {
      status.textContent = `The browser did not let the page use the clipboard (${error.message}).`;
    }
  }

  // The console program's refusal, in the page's words: the option named by its field.
  const fieldNames = [
    ["--count", "Rounds"],
    ["--exclude", "Never these numbers"],
    ["--first-round", "First round"],
    ["--event", "Event"],
    ["--site", "Site"],
    ["--date", "Date"],
    ["--seed", "Seed"],
    ["--statement", "Statement file"],
    ["--reveal", "Reveal"],
    ["--distinct", "No position twice"],
  ];
  // { text, field }: the field's name is the option the refusal starts with.
  function refusal(err) {
    let line = err.split("\n")[0].replace(/^quorvale-positions: /, "");
    const field = fieldNames.find(([option]) => line.startsWith(option))?.[0].slice(2);
    for (const [option, label] of fieldNames) line = line.split(option).join(label);
    return { text: line, field };
  }

  // The field refused is described by the refusal and takes the focus, so that a screen
  // reader's user is where the mending is.
  function refuse(text, field) {
    $("event-error").textContent = text;
    const input = field && $("event-form").elements[field];
    if (!input) return;
    input.setAttribute("aria-invalid", "true");
    input.dataset.help = input.getAttribute("aria-describedby") || "";
    input.setAttribute("aria-describedby", `${input.dataset.help} event-error`.trim());
    input.focus();
  }
  function clearRefusal() {
    $("event-error").textContent = "";
    for (const input of $("event-form").querySelectorAll("[aria-invalid]")) {
      input.removeAttribute("aria-invalid");
      if (input.dataset.help) input.setAttribute("aria-describedby", input.dataset.help);
      else input.removeAttribute("aria-describedby");
    }
  }

  // The command line of the event's positions: the draw and its options; the seed is
  // made by the caller when the field is empty.
  function drawWords(form, seed) {
    const words = [];
    const value = (name) => form.elements[name].value.trim();
    if (form.elements.source.value === "statement")
      words.push("--statement", "statement", "--reveal", form.elements.reveal.value);
    else words.push("--seed", seed);
    words.push("--count", value("count"));
    if (form.elements.distinct.checked) words.push("--distinct");
    // Blanks around the commas go, as a person types a list; one inside a number stays,
    // for the program to refuse: "5 18" is no 518.
    const exclude = value("exclude").split(",").map((part) => part.trim()).join(",");
    if (exclude) words.push("--exclude", exclude);
    return words;
  }

  // What a sheet or a PGN says above the positions.
  function titleWords(form) {
    const words = [];
    for (const name of ["event", "site", "date"]) {
      const text = form.elements[name].value.trim();
      if (text) words.push(`--${name}`, text);
    }
    return words;
  }

  // The last set goes as a new one is asked for, so that a refused one leaves no sheet
  // or PGN of other options to print or save.
  function dropSet() {
    const sheet = $("sheet");
    for (const image of sheet.querySelectorAll("img")) URL.revokeObjectURL(image.src);
    sheet.replaceChildren();
    if (set?.address) URL.revokeObjectURL(set.address);
    set = null;
    document.body.classList.remove("with-set");
    $("print").disabled = true;
    $("download").disabled = true;
    $("event-status").textContent = "";
  }

  async function makeSet(event) {
    event.preventDefault();
    // The file is read while the page goes on: a second try meanwhile is the one made.
    const attempt = ++attempts;
    const form = $("event-form");
    clearRefusal();
    dropSet();
    // A page holds a sheet of so many pages at most; quorvale-positions makes more.
    const count = form.elements.count.value.trim();
    if (/^\d+$/.test(count) && BigInt(count) > BigInt(kMostRounds)) {
      refuse(`Rounds: at most ${kMostRounds} on this page (quorvale-positions makes more), not ${count}.`, "count");
      return;
    }
    let seed = form.elements.seed.value.trim();
    const statement = form.elements.source.value === "statement";
    if (statement) {
      const file = form.elements.statement.files[0];
      if (!file) {
        refuse("Choose the statement file the draw published.", "statement");
        return;
      }
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (fault) {
        if (attempt === attempts) refuse(`The statement file could not be read (${fault.message}): choose it again.`, "statement");
        return;
      }
      if (attempt !== attempts) return;
      const at = program._malloc(Math.max(bytes.length, 1));
      program.HEAPU8.set(bytes, at);
      const name = encoder.encode("statement");
      const nameAt = program._malloc(name.length);
      program.HEAPU8.set(name, nameAt);
      program._quorvale_hand_over(nameAt, name.length, at, bytes.length);
      program._free(nameAt);
      program._free(at);
    } else if (!seed) {
      seed = String(crypto.getRandomValues(new Uint32Array(1))[0]);
    }
    const words = drawWords(form, seed);
    const titles = titleWords(form);
    const firstRound = form.elements["first-round"].value.trim() || "1";
    const pgnRun = run([...words, ...titles, "--first-round", firstRound, "--format", "pgn"]);
    if (pgnRun.code !== 0) {
      const { text, field } = refusal(pgnRun.err);
      refuse(text, field);
      return;
    }
    const numbers = run([...words, "--format", "number", "--print-seed"]);
    if (numbers.code !== 0) {
      const { text, field } = refusal(numbers.err);
      refuse(text, field);
      return;
    }
    // The seed as the program read it: 7 for 007, as its own sheets say.
    const drawn = numbers.err.trim().split(" ")[1];
    const drawnBy = statement ? `statement ${drawn}, reveal “${form.elements.reveal.value.trim()}”` : `seed ${drawn}`;
    const list = numbers.out.trim().split("\n");
    const pgn = pgnRun.out;
    // The program took it: a whole number, perhaps beyond what a double holds exactly.
    const first = BigInt(firstRound);
    const pages = Math.ceil(list.length / kBoardsPerPage);
    // Each page is a run of its own, from its first round: one past the program's
    // largest is refused, and then no page is shown rather than an empty one.
    const pictures = [];
    for (let page = 0; page < pages; ++page) {
      const numbersOnPage = list.slice(page * kBoardsPerPage, (page + 1) * kBoardsPerPage);
      const round = first + BigInt(page * kBoardsPerPage);
      const svgRun = run(["--number", numbersOnPage.join(","), "--format", "svg", "--first-round", round, ...titles]);
      if (svgRun.code !== 0) {
        const { text, field } = refusal(svgRun.err);
        refuse(`Page ${page + 1}: ${text}`, field);
        return;
      }
      pictures.push({ numbersOnPage, round, svg: svgRun.out });
    }
    const sheet = $("sheet");
    sheet.className = form.elements.paper.value;
    for (const [page, { numbersOnPage, round, svg }] of pictures.entries()) {
      const sheetPage = document.createElement("div");
      sheetPage.className = "page";
      const image = document.createElement("img");
      image.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
      const last = round + BigInt(numbersOnPage.length - 1);
      image.alt =
        (last === round ? `Round ${round}: ` : `Rounds ${round} to ${last}: `) +
        numbersOnPage.map((n, i) => `round ${round + BigInt(i)}, position ${n}`).join("; ");
      const footer = document.createElement("p");
      footer.textContent = `Page ${page + 1} of ${pages} · ${drawnBy}`;
      sheetPage.append(image, footer);
      sheet.append(sheetPage);
    }
    set = { pgn, drawnBy };
    document.body.classList.add("with-set");
    $("print").disabled = false;
    $("download").disabled = false;
    $("event-status").textContent = `${list.length} positions, ${pages} ${pages === 1 ? "page" : "pages"}, drawn by ${drawnBy}${statement ? "" : ": give the same seed to make this set again"}.`;
  }

  // A set is of the options it was made with: once one changes, it goes, so that Print
  // and Download give nothing the form no longer says; the sheet follows the paper. A
  // file chosen, or a seed typed, chooses what the set is drawn from.
  function optionsChanged({ target }) {
    if (target.name === "paper") {
      $("sheet").className = target.value;
      return;
    }
    if (target.name === "statement" || target.name === "seed") $("event-form").elements.source.value = target.name;
    if (!set) return;
    const { drawnBy } = set;
    dropSet();
    $("event-status").textContent = `The options changed since the set drawn by ${drawnBy}: make the set again to print or download it.`;
  }

  // Safari on a phone asks whether to save after the click, and Firefox may start later
  // too: the PGN's address lives as long as its set.
  function download() {
    set.address ??= URL.createObjectURL(new Blob([set.pgn], { type: "application/x-chess-pgn" }));
    const link = document.createElement("a");
    link.href = set.address;
    link.download = "rounds.pgn";
    document.body.append(link);
    link.click();
    link.remove();
  }

  async function start() {
    try {
      program = await loadProgram();
    } catch (error) {
      $("copy-status").textContent = `This browser cannot run the page's program (${error.message}).`;
      return;
    }
    if (!followAddress({ announce: false }))
      show(validNumber(String(history.state)) ?? drawNumber(), { announce: false });
    $("next").addEventListener("click", () => show(drawNumber(), { step: true }));
    $("go-to").addEventListener("submit", goTo);
    for (const button of document.querySelectorAll("[data-copy]"))
      button.addEventListener("click", () => copy(button.dataset.copy));
    window.addEventListener("hashchange", () => followAddress());
    $("event-form").addEventListener("submit", makeSet);
    for (const kind of ["input", "change"]) $("event-form").addEventListener(kind, optionsChanged);
    $("print").addEventListener("click", () => window.print());
    $("download").addEventListener("click", download);
    for (const button of document.querySelectorAll("button[disabled]:not(#print):not(#download)"))
      button.disabled = false;
    document.documentElement.dataset.ready = "true";
  }

  start();
})();
